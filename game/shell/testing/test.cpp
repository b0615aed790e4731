/*
 * Sends the test scene's buttons straight to the shell's managers, so a result or a vibration can
 * be tried without playing a game.
 */
#include "game/shell/testing/test.h"

#include "game/shell/flow/game_manager.h"
#include "game/shell/haptics/vibration_controller.h"

namespace MiniGames::Test {

void Test::CompleteButton() {
    GameManager::instance().UpdateGameState(GameState::Complete);
}

void Test::FailButton() {
    GameManager::instance().UpdateGameState(GameState::Fail);
}

void Test::Vibrate() {
    VibrationController::instance().Vibrate(VibrationType::SuSuccess);
}

}  // namespace MiniGames::Test
