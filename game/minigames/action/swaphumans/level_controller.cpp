/*
 * Opens play 0.1 s after a touch in the Start state, and reports it to the shell.
 */
#include "game/minigames/action/swaphumans/level_controller.h"

namespace MiniGames::SwapHumans {

void LevelController::OnTouchDown() {
    if (state == LevelStates::Start) After(0.1f, [this] { state = LevelStates::Gameplay; });
    ReportPlayIfReady();
}

}  // namespace MiniGames::SwapHumans
