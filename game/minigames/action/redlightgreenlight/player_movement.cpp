/*
 * Polls the pointer each frame and, while it is held, sets the body's velocity anew along the way
 * the player faces.
 */
#include "game/minigames/action/redlightgreenlight/player_movement.h"

#include "engine/platform/pointer.h"

namespace MiniGames::RedLightGreenLight {

void PlayerMovement::Update() {
    if (Pointer::IsHeld()) {
        Walk();
    } else {
        // Stops only the walking animation; isMoving is cleared in OnTouchUp.
        animatorRef->SetFloat("Speed", 0);
    }
}

void PlayerMovement::Walk() {
    playerRb->velocity = player->Forward() * movementSpeed;
    animatorRef->SetFloat("Speed", 1);
    isMoving = true;
}

}  // namespace MiniGames::RedLightGreenLight
