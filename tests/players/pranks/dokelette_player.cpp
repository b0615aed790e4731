/*
 * Wins by holding the finger down only while the lamp is green, and fails by pressing at once and
 * not letting go.
 */
#include "game/minigames/pranks/dokelette/woman_head_controller.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::Dokelette;

void HoldWhileTheLampIsGreen(Playthrough& game) {
    TapToStart(game, 1.5f);
    const auto& watch = game.Find<WomanHeadController>();
    // The colour is compared with the level's own green, so the route keeps no copy of the value
    // that could go stale.
    game.HoldWhile([&] { return watch.lookArea->material.color == watch.green; },
                   [] { return LevelController::instance->levelState() != LevelStates::Gameplay; });
}

void HoldRegardless(Playthrough& game) {
    TapToStart(game, 1.5f);
    game.Press(game.ScreenCentre());
}

const Player kPlayer("Dokelette",
                     {{"win", GameState::Complete, HoldWhileTheLampIsGreen},
                      {"fail", GameState::Fail, HoldRegardless}},
                     Counting("DecoletteCount", 2));

}  // namespace
}  // namespace playtest
