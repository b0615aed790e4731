/*
 * Publishes itself as current and enters Ready before setting up the characters, who subscribe
 * through current. Reaching GamePlay starts the wife's gaze, and Win and Lose are reported to the
 * game.
 */
#include "game/minigames/pranks/cupnew/level_controller.h"

#include "game/minigames/pranks/cupnew/characters.h"
#include "game/minigames/pranks/cupnew/target_poser.h"

namespace MiniGames::CupNew {

void LevelController::Start() {
    current = this;
    UpdateLevelState(LevelState::Ready);
    characters->Initilize();
}

void LevelController::OnDestroy() {
    characters->DeInitilize();
}

void LevelController::React(LevelState reached) {
    if (reached == LevelState::GamePlay) targetPoser->StartLooking();
    if (reached == LevelState::Win) Report(GameState::Complete);
    if (reached == LevelState::Lose) Report(GameState::Fail);
}

}  // namespace MiniGames::CupNew
