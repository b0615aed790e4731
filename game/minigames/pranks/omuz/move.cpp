/*
 * Sets both carts rolling and slows them again, and watches the player's cart for the end of the
 * street.
 */
#include "game/minigames/pranks/omuz/move.h"

#include "game/minigames/pranks/omuz/level_controller.h"

namespace MiniGames::Omuz {

void Move::StartMoving() {
    dollyCart->speed = speed;
    enemychart->speed = kCouplesSpeed;
}

void Move::StopMoving() {
    TweenField(*this, speed, 0, 1.5f, [this](float now) { dollyCart->speed = now; }).Ease(Ease::Linear);
    TweenField(*this, speed, 0, 0.3f, [this](float now) { enemychart->speed = now; }).Ease(Ease::Linear);
}

void Move::Update() {
    // This repeats in each frame past the mark. LevelController::Finish keeps it to one report.
    if (dollyCart->position >= kEndMark) LevelController::current->UpdateLevelState(LevelState::Lose);
}

}  // namespace MiniGames::Omuz
