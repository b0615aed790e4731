#include "game/minigames/pranks/handhold/characters.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::HandHold;

void Begin(Playthrough& game) {
    game.Wait(1);
    game.Tap(game.ScreenCentre());
    game.Wait(1);
}

void HoldWhileHerSightIsGreen(Playthrough& game) {
    Begin(game);
    const Visuals& bride = game.Find<Characters>().coupleLeftVisual();
    game.HoldWhile([&] { return bride.img->color == bride.green; },
                   [] { return LevelController::current->State() != LevelState::GamePlay; });
}

void HoldRegardless(Playthrough& game) {
    Begin(game);
    game.Press(game.ScreenCentre());
}

const Player kPlayer("HandHold",
                     {{"win", GameState::Complete, HoldWhileHerSightIsGreen},
                      {"fail", GameState::Fail, HoldRegardless},
                      {"late", GameState::Fail, Begin}},
                     Counting("HandHoldIndexCounter", 2));

}  // namespace
}  // namespace playtest
