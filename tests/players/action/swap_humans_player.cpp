/*
 * Swipes one man after another to the side that a pattern of letters gives, until everyone has
 * been swiped. The three routes differ only in that pattern.
 */
#include "game/minigames/action/swaphumans/level_controller.h"
#include "game/minigames/action/swaphumans/man_controller.h"
#include "game/minigames/action/swaphumans/swap_controller.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::SwapHumans;

// The sides take turns from man to man.
void Swipe(Playthrough& game, std::string_view sides) {
    game.Wait(1);
    while (!ManController::instance->IsEveryoneSwiped()) {
        game.Notice([] { return SwapController::instance->check; });
        // isWin serves as the index: with "LR", 0 gives L, 1 gives R and 2 gives L again. R starts
        // at 0.15 of the width and ends at 0.85, and L runs the other way.
        const float from = sides[LevelController::instance->isWin % sides.size()] == 'R' ? 0.15f : 0.85f;
        game.Press(game.ScreenPoint(from, 0.6f));
        game.Wait(0.15f);
        game.SweepTo(game.ScreenPoint(1 - from, 0.6f), 0.2f);
        game.Release();
    }
}

const Player kPlayer("SwapHumans",
                     {{"win", GameState::Complete, [](Playthrough& game) { Swipe(game, "LR"); }},
                      {"date", GameState::Complete, [](Playthrough& game) { Swipe(game, "R"); }},
                      {"dunk", GameState::Complete, [](Playthrough& game) { Swipe(game, "L"); }}},
                     Counting("ReturnManSwap", ManController::kVariants));

}  // namespace
}  // namespace playtest
