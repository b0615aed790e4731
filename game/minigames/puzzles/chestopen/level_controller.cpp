/*
 * Opens play on the first accepted touch, and holds the endings that a chest starts once its lid
 * shows the result.
 */
#include "game/minigames/puzzles/chestopen/level_controller.h"

namespace MiniGames::ChestOpen {

void LevelController::OnTouchDown() {
    if (state == LevelStates::Start && ReportPlayIfReady()) StartRoutine(WaitForStart());
}

Routine LevelController::WaitForStart() {
    // Chests refuse taps until the state is Gameplay, so the opening touch does not spend a key as
    // well.
    co_await Seconds(0.1f);
    state = LevelStates::Gameplay;
}

Routine LevelController::WaitForWin() {
    // The number of used keys is also the index of the first unused one: after one try, keys 1 and
    // 2 shrink away.
    for (std::size_t unused = keyCount; unused < keys.size(); ++unused) {
        TweenScale(keys[unused]->GetObject(), 0, 1).Ease(Ease::OutBack);
    }
    co_await Seconds(3);
    Report(GameState::Complete);
}

Routine LevelController::WaitForLose() {
    co_await Seconds(1);
    Report(GameState::Fail);
}

}  // namespace MiniGames::ChestOpen
