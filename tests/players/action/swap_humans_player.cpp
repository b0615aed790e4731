#include "game/minigames/action/swaphumans/level_controller.h"
#include "game/minigames/action/swaphumans/man_controller.h"
#include "game/minigames/action/swaphumans/swap_controller.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::SwapHumans;

void SwipeLeftAndRightInTurn(Playthrough& game) {
    game.Wait(1);
    while (!ManController::instance->IsEveryoneSwiped()) {
        game.Notice([] { return SwapController::instance->check; });
        const float from = LevelController::instance->isWin % 2 ? 0.15f : 0.85f;
        game.Press(game.ScreenPoint(from, 0.6f));
        game.Wait(0.15f);
        game.MoveTo(game.ScreenPoint(1 - from, 0.6f), 0.1f);
        game.Release();
    }
}

const Player kPlayer("SwapHumans", {{"win", GameState::Complete, SwipeLeftAndRightInTurn}},
                     Counting("ReturnManSwap", ManController::kVariants));

}  // namespace
}  // namespace playtest
