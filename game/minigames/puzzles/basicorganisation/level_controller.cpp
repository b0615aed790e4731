/*
 * Makes the level the current one on start, and reports completion two seconds into WinState once
 * that is started.
 */
#include "game/minigames/puzzles/basicorganisation/level_controller.h"

namespace MiniGames::BasicOrganisation {

void LevelController::Start() {
    MiniGameController::Start();
    current = this;
}

Routine LevelController::WinState() {
    co_await Seconds(2);
    Report(GameState::Complete);
}

}  // namespace MiniGames::BasicOrganisation
