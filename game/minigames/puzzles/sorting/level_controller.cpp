#include "game/minigames/puzzles/sorting/level_controller.h"

namespace MiniGames::Sorting {

void LevelController::SetState(LevelState newState) {
    state = newState;
    OnLevelStateChanged.Raise(newState);
}

void LevelController::UpdateLevelState(LevelState newState) {
    SetState(newState);
    OnLevelStateChanged.Raise(state);
}

}  // namespace MiniGames::Sorting
