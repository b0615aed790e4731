#include "game/minigames/pranks/dokelette/woman_head_controller.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::Dokelette;

void Begin(Playthrough& game) {
    game.Wait(1);
    game.Tap(game.ScreenCentre());
    game.Wait(1.5f);
}

void HoldWhileTheLampIsGreen(Playthrough& game) {
    Begin(game);
    const auto& watch = game.Find<WomanHeadController>();
    game.HoldWhile([&] { return watch.lookArea->material.color == watch.green; },
                   [] { return LevelController::instance->levelState() != LevelStates::Gameplay; });
}

void HoldRegardless(Playthrough& game) {
    Begin(game);
    game.Press(game.ScreenCentre());
}

const Player kPlayer("Dokelette",
                     {{"win", GameState::Complete, HoldWhileTheLampIsGreen},
                      {"fail", GameState::Fail, HoldRegardless}},
                     Counting("DecoletteCount", 2));

}  // namespace
}  // namespace playtest
