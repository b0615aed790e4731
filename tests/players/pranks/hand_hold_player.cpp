/*
 * Holds the finger down while the bride's image is green to win. One failing route holds whatever
 * the colour, and the other starts the level but does not press.
 */
#include "game/minigames/pranks/handhold/characters.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::HandHold;

void HoldWhileHerSightIsGreen(Playthrough& game) {
    TapToStart(game, 1);
    const Visuals& bride = game.Find<Characters>().coupleLeftVisual();
    // Both colours are read again at each check, through a reference to the visuals taken once
    // after the start.
    game.HoldWhile([&] { return bride.img->color == bride.green; },
                   [] { return LevelController::current->State() != LevelState::GamePlay; });
}

void HoldRegardless(Playthrough& game) {
    TapToStart(game, 1);
    game.Press(game.ScreenCentre());
}

const Player kPlayer("HandHold",
                     {{"win", GameState::Complete, HoldWhileHerSightIsGreen},
                      {"fail", GameState::Fail, HoldRegardless},
                      {"late", GameState::Fail, [](Playthrough& game) { TapToStart(game, 1); }}},
                     Counting("HandHoldIndexCounter", 2));

}  // namespace
}  // namespace playtest
