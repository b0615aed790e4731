/*
 * Shifts the heroine sideways by the frame's drag, which is limited before it is scaled: with a
 * limit of 0.1 and a dragSpeed of 5, she moves at most 0.5 in a frame.
 */
#include "game/minigames/action/runner/player_movement.h"

#include <algorithm>

#include "game/minigames/action/runner/level_controller.h"

namespace MiniGames::Runner {

void PlayerMovement::Start() {
    MiniGameController::Start();
    instance = this;
}

void PlayerMovement::Update() {
    if (LevelController::instance->levelState == LevelController::LevelStates::Gameplay) OnDrag();
}

void PlayerMovement::OnDrag() {
    const float drag = std::clamp(inputHandler->DragDelta().x, -dragSpeedLimit, dragSpeedLimit);
    Vec3 position = player->LocalPosition();
    position.x = std::clamp(position.x + drag * dragSpeed, -limit, limit);
    player->SetLocalPosition(position);
}

}  // namespace MiniGames::Runner
