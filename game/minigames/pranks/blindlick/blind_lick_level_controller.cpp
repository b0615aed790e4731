/*
 * Sets up the level's parts in a fixed order and plays out its endings. An ending is announced at
 * once, so that listeners can act it out, and the shell hears the result seconds later.
 */
#include "game/minigames/pranks/blindlick/blind_lick_level_controller.h"

#include "game/minigames/pranks/blindlick/buttons.h"
#include "game/minigames/pranks/blindlick/character_controller.h"
#include "game/minigames/pranks/blindlick/door.h"
#include "game/minigames/pranks/blindlick/ik_settings.h"
#include "game/minigames/pranks/blindlick/scene_data.h"
#include "game/minigames/pranks/blindlick/spawner.h"

namespace MiniGames::BlindLick {

void BlindLickLevelController::Start() {
    spawner->Initilize();
    characterController->Initilize();
    ikSettings->Initilize();
    buttons->Initilize();
    door->Initilize();
}

void BlindLickLevelController::End(LevelState ending, GameState result, float seconds) {
    SetState(ending);
    After(seconds, [result] {
        // Only a win moves the scene index on, and it does so before the shell is told. A loss
        // leaves it as it was.
        if (result == GameState::Complete) SceneData::IncreaseIndex();
        Report(result);
    });
}

}  // namespace MiniGames::BlindLick
