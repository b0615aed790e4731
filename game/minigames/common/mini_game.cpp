/*
 * Forwards the mini-games' calls to the shell's singletons; ReportPlayIfReady checks the state
 * first, so a controller may call it on every touch.
 */
#include "game/minigames/common/mini_game.h"

#include "game/shell/flow/game_manager.h"

namespace MiniGames {

GameState ShellState() {
    return GameManager::instance().State();
}

void Report(GameState state) {
    GameManager::instance().UpdateGameState(state);
}

bool ReportPlayIfReady() {
    if (ShellState() != GameState::Ready) return false;
    Report(GameState::GamePlay);
    return true;
}

void Vibrate(VibrationType type) {
    VibrationController::instance().Vibrate(type);
}

}  // namespace MiniGames
