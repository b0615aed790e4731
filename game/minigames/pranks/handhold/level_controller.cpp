/*
 * Opens and closes the level in a fixed order, and counts each win towards the choice of scenery.
 */
#include "game/minigames/pranks/handhold/level_controller.h"

#include "game/minigames/pranks/handhold/characters.h"
#include "game/minigames/pranks/handhold/move_controller.h"
#include "game/minigames/pranks/handhold/scene_data.h"

namespace MiniGames::HandHold {

void LevelController::Start() {
    // Characters subscribes through this reference, so it has to be set before Initilize.
    current = this;
    UpdateLevelState(LevelState::Ready);
    characters->Initilize();
    moveController->Initilize();
}

void LevelController::OnDestroy() {
    characters->DeInitilize();
    moveController->DeInitilize();
}

void LevelController::React(LevelState reached) {
    if (reached == LevelState::Win) SceneData::IncreaseIndex();
}

}  // namespace MiniGames::HandHold
