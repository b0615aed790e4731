/*
 * The first touch switches on the collider and the filling area, then starts the movement and the
 * running animation.
 */
#include "game/minigames/action/runner/level_controller.h"

#include "game/minigames/action/runner/animator_controller.h"
#include "game/minigames/action/runner/player_movement.h"

namespace MiniGames::Runner {

void LevelController::OnTouchDown() {
    if (levelState == LevelStates::Start) {
        playerCollid->SetEnabled(true);
        fillingArea->SetActive(true);
        levelState = LevelStates::Gameplay;
        PlayerMovement::instance->StartToGame();
        AnimatorController::instance->StartGame();
    }
    // Stands outside the check, so later touches report as well.
    ReportPlayIfReady();
}

}  // namespace MiniGames::Runner
