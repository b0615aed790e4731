/*
 * Lets the first accepted touch set off the two opening routines together, and reports the result
 * after a pause.
 */
#include "game/minigames/puzzles/classroom/level_controller.h"

#include "game/minigames/puzzles/classroom/gameplay_controller.h"

namespace MiniGames::ClassRoom {

void LevelController::Start() {
    MiniGameController::Start();
    After(0.3f, [this] { wait = true; });
}

void LevelController::OnTouchDown() {
    // ReportPlayIfReady is tested last, so a touch that comes too early or after the start never
    // reaches it.
    if (state != LevelStates::Start || !wait || !ReportPlayIfReady()) return;
    state = LevelStates::Gameplay;
    StartRoutine(gameplayController->StartGame());
    StartRoutine(gameplayController->WaitForTake());
}

Routine LevelController::WaitForEnd() {
    co_await Seconds(3);
    Report(GameState::Complete);
}

Routine LevelController::WaitForLose() {
    co_await Seconds(2);
    Report(GameState::Fail);
}

}  // namespace MiniGames::ClassRoom
