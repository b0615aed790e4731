/*
 * Changes and announces the level state, and reports a loss to the shell after two seconds and a
 * win after three.
 */
#include "game/minigames/action/postit/level_controller.h"

namespace MiniGames::PostIt {

void LevelController::Start() {
    state = LevelState::Ready;
    Tweens::SetCapacity(3125, 780);
}

void LevelController::UpdateLevelState(LevelState newState) {
    SetState(newState);
    if (state == LevelState::Lose) {
        cameraController->ChangeCamera(kRiseCamera);
        After(2, [] { Report(GameState::Fail); });
    } else if (state == LevelState::Win) {
        After(3, [] { Report(GameState::Complete); });
    }
    // Reads the member again: if a listener has turned JumpPower into Jumping meanwhile, this
    // announces Jumping.
    SetState(state);
}

}  // namespace MiniGames::PostIt
