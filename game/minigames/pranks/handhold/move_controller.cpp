/*
 * Ties the cart to the level's state: GamePlay gives it `speed`, Win and Lose stop it, and the
 * remaining states leave its speed as it was.
 */
#include "game/minigames/pranks/handhold/move_controller.h"

namespace MiniGames::HandHold {

void MoveController::Initilize() {
    LevelController::current->OnLevelStateChanged.Add(*this, &MoveController::OnLevelStateChanged);
}

void MoveController::DeInitilize() {
    if (LevelController::current) LevelController::current->OnLevelStateChanged.Remove(*this);
}

void MoveController::OnLevelStateChanged(LevelState state) {
    if (state == LevelState::GamePlay) dollyCart->speed = speed;
    if (state == LevelState::Win || state == LevelState::Lose) dollyCart->speed = 0;
}

}  // namespace MiniGames::HandHold
