/*
 * Stores the new state, then raises the event with the state as stored.
 */
#include "game/minigames/puzzles/sorting/level_controller.h"

namespace MiniGames::Sorting {

void LevelController::UpdateLevelState(LevelState newState) {
    SetState(newState);
    OnLevelStateChanged.Raise(state);
}

}  // namespace MiniGames::Sorting
