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

void LevelController::SetState(LevelState newState) {
    state = newState;
    OnLevelStateChanged.Raise(newState);
}

void LevelController::UpdateLevelState(LevelState newState) {
    SetState(newState);
    if (state == LevelState::GamePlay) targetPoser->StartLooking();
    if (state == LevelState::Win) Report(GameState::Complete);
    if (state == LevelState::Lose) Report(GameState::Fail);
}

}  // namespace MiniGames::CupNew
