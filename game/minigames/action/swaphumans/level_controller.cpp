#include "game/minigames/action/swaphumans/level_controller.h"

namespace MiniGames::SwapHumans {

void LevelController::OnTouchDown() {
    if (levelState == LevelStates::Start) After(0.1f, [this] { levelState = LevelStates::Gameplay; });
    ReportPlayIfReady();
}

}  // namespace MiniGames::SwapHumans
