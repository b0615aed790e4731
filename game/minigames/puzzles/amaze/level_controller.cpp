/*
 * Sets up the chosen maze and ends the level two seconds after a Win.
 */
#include "game/minigames/puzzles/amaze/level_controller.h"

#include "game/minigames/puzzles/amaze/game_play.h"
#include "game/minigames/puzzles/amaze/scene_data.h"

namespace MiniGames::Amaze {

void LevelController::Start() {
    // Must come first, since Behaviours::Initilize subscribes through it.
    current = this;
    gamePlay->Initilize();
    behaviour->Initilize();
    envos.at(SceneData::IsSecondEnvironment() ? 1 : 0)->SetActive(true);
}

void LevelController::UpdateLevelState(LevelState newState) {
    SetState(newState);
    if (newState == LevelState::Win) StartRoutine(WinState());
}

Routine LevelController::WinState() {
    co_await Seconds(2);
    // Stored before the report, so whatever answers the report finds the win counted.
    SceneData::IncreaseIndex();
    Report(GameState::Complete);
}

}  // namespace MiniGames::Amaze
