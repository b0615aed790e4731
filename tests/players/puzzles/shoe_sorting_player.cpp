/*
 * Empties the pile by tapping things of the same name one after the other. A thing counts as
 * reachable only if UncoveredPoint finds a spot where the game's own ray would hit it. TapInPile
 * does the search and the tap, and the caller's predicate says which things are worth taking.
 */
#include "tests/players/puzzles/shoe_sorting_player.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "game/minigames/puzzles/shoesorting/choose_controller.h"

namespace playtest {
namespace {

using namespace MiniGames::ShoeSorting;

// A screen point at which some of the thing shows.
std::optional<Vec2> UncoveredPoint(const ChooseController& chooser, const Object& thing) {
    // Nine points in the thing's own space, so they turn and scale with it; the centre is tried
    // first.
    for (const float x : {0.0f, -0.3f, 0.3f}) {
        for (const float y : {0.0f, -0.22f, 0.22f}) {
            const Vec2 point = Playthrough::ScreenPointOf(thing.TransformPoint({x, y, 0}));
            const auto hit = Physics::Raycast(chooser.cameraScene->ScreenPointToRay(point),
                                              Physics::kUnlimited, chooser.tapLayers);
            if (hit && hit->object.Get() == &thing) return point;
        }
    }
    return std::nullopt;
}

void BoxPairAfterPair(Playthrough& game) {
    game.Wait(1.5f);
    const auto& chooser = game.Find<ChooseController>();
    const auto hasTwinInView = [&](const Object& thing) {
        // While one thing waits for its twin, only that name will do; otherwise a twin must be in
        // reach too.
        if (chooser.Waiting()) return chooser.Waiting()->name == thing.name;
        return std::ranges::any_of(chooser.firstParent->Children(), [&](const Object* other) {
            return other != &thing && other->name == thing.name && UncoveredPoint(chooser, *other);
        });
    };
    while (chooser.firstParent->ChildCount() > 0) {
        game.Notice([&] { return !chooser.IsBusy(); });
        // With no such thing in view, any uncovered one is taken, which may lay others bare.
        if (!TapInPile(game, hasTwinInView)) TapInPile(game, [](const Object&) { return true; });
    }
}

const Player kPlayer("ShoeSorting", {{"win", GameState::Complete, BoxPairAfterPair}},
                     Counting("SpawnCount", 3));

}  // namespace

Object* TapInPile(Playthrough& game, const std::function<bool(const Object&)>& wanted) {
    const auto& chooser = game.Find<ChooseController>();
    for (Object* thing : chooser.firstParent->Children()) {
        const std::optional<Vec2> point = wanted(*thing) ? UncoveredPoint(chooser, *thing) : std::nullopt;
        if (!point) continue;
        game.Tap(*point);
        // Stops at the first tap, which may change the list being walked.
        return thing;
    }
    return nullptr;
}

}  // namespace playtest
