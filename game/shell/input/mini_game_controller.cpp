/*
 * Ties a controller's touch handlers to the shared input handler's events for as long as the
 * controller lives.
 */
#include "game/shell/input/mini_game_controller.h"

namespace MiniGames {

void MiniGameController::Start() {
    inputHandler = InputHandler::instance();
    inputHandler->OnTouchDown.Add(*this, &MiniGameController::OnTouchDown);
    inputHandler->OnTouchUp.Add(*this, &MiniGameController::OnTouchUp);
}

void MiniGameController::OnDestroy() {
    // Null if the object goes before Start has run.
    if (!inputHandler) return;
    inputHandler->OnTouchDown.Remove(*this);
    inputHandler->OnTouchUp.Remove(*this);
}

}  // namespace MiniGames
