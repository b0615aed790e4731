/*
 * Taps whenever the marker's flag iswiN comes on, until the level leaves its gameplay state. The
 * miss route spends one early tap first and then plays on the same way, still expecting
 * completion.
 */
#include "game/minigames/action/kissing/level_controller.h"
#include "game/minigames/action/kissing/slider_controller.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::Kissing;

void Begin(Playthrough& game) {
    game.Wait(1);
    if (game.State() == GameState::Ready) game.Tap(game.ScreenCentre());
}

void TapAsTheMarkerEntersTheHeart(Playthrough& game) {
    Begin(game);
    const auto& shots = game.Find<SliderController>();
    while (LevelController::instance->levelState() == LevelStates::Gameplay) {
        // Waiting for the flag to drop first gives one tap for each entry, not several during the
        // same one.
        game.SecondsUntil([&] { return !shots.iswiN; });
        game.Notice([&] { return shots.iswiN; });
        game.Tap(game.ScreenCentre());
    }
}

void MissFirst(Playthrough& game) {
    Begin(game);
    game.Wait(0.5f);
    game.Tap(game.ScreenCentre());
    TapAsTheMarkerEntersTheHeart(game);
}

const Player kPlayer("Kissing", {{"win", GameState::Complete, TapAsTheMarkerEntersTheHeart},
                                 {"miss", GameState::Complete, MissFirst}});

}  // namespace
}  // namespace playtest
