/*
 * Plays by touch alone: it searches each place of the room in turn and taps the clues that have
 * come into view. Both steps ask WhereItShows for a point where a ray from the screen meets the
 * thing itself first. The rounds go on until the level's own tally is full.
 */
#include "engine/physics/physics.h"
#include "game/minigames/puzzles/findclues/blendble_objects_bool.h"
#include "game/minigames/puzzles/findclues/clues_go.h"
#include "game/minigames/puzzles/findclues/level_controller.h"
#include "game/minigames/puzzles/findclues/select_clues.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::FindClues;

// A point near the thing's middle at which nothing covers it.
std::optional<Vec2> WhereItShows(const Object& thing) {
    constexpr int kRings = 4;
    constexpr int kPointsOnRing = 8;
    constexpr float kRingPixels = 12;
    const Vec2 middle = Playthrough::ScreenPointOf(thing.Get<Collider>().WorldCenter());
    // Ring 0 has no radius, so all its points are the middle itself; the last ring lies 36 pixels
    // out. Place 2 on ring 2 is a quarter turn, 24 pixels along y.
    for (int ring = 0; ring < kRings; ++ring) {
        for (int place = 0; place < kPointsOnRing; ++place) {
            const float angle = 2 * kPi * place / kPointsOnRing;
            const Vec2 point = middle + kRingPixels * ring * Vec2(std::cos(angle), std::sin(angle));
            const std::optional<RayHit> hit = Physics::RaycastFromScreen(point);
            if (hit && hit->object.Get() == &thing) return point;
        }
    }
    return std::nullopt;
}

void PickWhatShows(Playthrough& game) {
    for (const CluesGo* clue : Scenes::FindAll<CluesGo>()) {
        if (const std::optional<Vec2> point = WhereItShows(clue->GetObject())) {
            game.Tap(*point);
            game.Wait(kReactionSeconds);
        }
    }
}

void Search(Playthrough& game, const Object& place, RandomStream& random) {
    const auto* soft = place.Find<BlendbleObjectsBool>();
    const std::optional<Vec2> point = WhereItShows(place);
    // A covered place, or one still opening, is left for a later round.
    if (!point || (soft && soft->isOpening)) return;
    // What can be dragged is carried to a random spot, which may bare what lay beneath it.
    if (place.Find<DragRigidbody>()) {
        game.Press(*point);
        game.SweepTo(game.ScreenPoint(random.Range(0.15f, 0.85f), random.Range(0.45f, 0.8f)), 0.6f);
        game.Release();
    } else {
        game.Tap(*point);
    }
    game.Wait(2 * kReactionSeconds);
}

// It does not know where the clues are, and goes round the room until all have turned up.
void SearchTheRoom(Playthrough& game) {
    TapToStart(game, 1);
    RandomStream random;
    const auto& tally = game.Find<SelectClues>();
    const auto isDone = [&] { return tally.isWin == tally.howManyObjs; };
    while (!isDone()) {
        for (const Ref<Object>& place : game.Find<LevelController>().objectsToChoose) {
            Search(game, *place, random);
            PickWhatShows(game);
            if (isDone()) return;
        }
        // A round in which nothing shows makes no other wait, so without this one the game would
        // stand still and the loop never end.
        game.Wait(kReactionSeconds);
    }
}

const Player kPlayer("FindClues", {{"win", GameState::Complete, SearchTheRoom}});

}  // namespace
}  // namespace playtest
