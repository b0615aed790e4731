/*
 * Turns the first accepted touch into the Mix state, and that state into the shuffle. The shuffle
 * starts from the state callback, so Initilize must have subscribed before the touch comes.
 */
#include "game/minigames/puzzles/cupmix/game_play.h"

namespace MiniGames::CupMix {

void GamePlay::Initilize() {
    LevelController::current->OnLevelStateChanged.Add(*this, &GamePlay::OnLevelStateChanged);
}

void GamePlay::DeInitilize() {
    // At teardown the level may already be gone.
    if (LevelController::current) LevelController::current->OnLevelStateChanged.Remove(*this);
}

void GamePlay::OnTouchDown() {
    LevelController& level = *LevelController::current;
    if (level.State() != LevelState::Ready || !ReportPlayIfReady()) return;
    level.UpdateLevelState(LevelState::Mix);
    Vibrate(VibrationType::Medium);
}

void GamePlay::OnLevelStateChanged(LevelState state) {
    if (state == LevelState::Mix) cupMixer->MixIt();
}

}  // namespace MiniGames::CupMix
