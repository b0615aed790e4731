/*
 * Moves the queue on after a swipe: every man gets the walk trigger, then the next one becomes the
 * swipe's subject, or the win is reported a second later if none is left.
 */
#include "game/minigames/action/swaphumans/man_controller.h"

#include "game/minigames/action/swaphumans/level_controller.h"
#include "game/minigames/action/swaphumans/swap_controller.h"

namespace MiniGames::SwapHumans {

namespace {

constexpr StoredCounter kWins{"ReturnManSwap"};

}  // namespace

int ManController::Variant() {
    return kWins.Cycle(kVariants);
}

bool ManController::IsEveryoneSwiped() const {
    return LevelController::instance->isWin >= howManyMann;
}

void ManController::MoveMan() {
    for (const auto& man : mans) man->SetTrigger("Walk");
}

void ManController::ChangeMoveMan() {
    if (IsEveryoneSwiped()) {
        StartRoutine(Win());
    } else {
        // The swipe is already counted, so after the first one isWin is 1 and picks the second
        // man.
        SwapController::instance->manChoose = mans.at(LevelController::instance->isWin);
    }
}

Routine ManController::Win() {
    co_await Seconds(1);
    Report(GameState::Complete);
    kWins.Increase();
}

}  // namespace MiniGames::SwapHumans
