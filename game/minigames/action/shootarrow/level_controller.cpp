/*
 * Opens play on a touch once 0.3 seconds have passed, and completes the level when the hits equal
 * the couples.
 */
#include "game/minigames/action/shootarrow/level_controller.h"

#include "game/minigames/action/shootarrow/couple_spawner.h"

namespace MiniGames::ShootArrow {

void LevelController::Start() {
    MiniGameController::Start();
    After(0.3f, [this] { wait = true; });
}

void LevelController::OnTouchDown() {
    // The order matters: play is reported only if the first two checks hold.
    if (state == LevelStates::Start && wait && ReportPlayIfReady()) state = LevelStates::Gameplay;
}

void LevelController::WinCheck(int hits) {
    if (hits != CoupleSpawner::instance->coupleCount) return;
    state = LevelStates::Complete;
    kHowMuchBow.Increase();
    After(2, [] { Report(GameState::Complete); });
}

}  // namespace MiniGames::ShootArrow
