/*
 * Runs or halts both escalators according to the level's state. Start subscribes through
 * LevelController::current, which must be set by then.
 */
#include "game/minigames/action/escalatorprank/escalators.h"

namespace MiniGames::EscalatorPrank {

void Escalators::Start() {
    LevelController::current->OnLevelStateChanged.Add(*this, &Escalators::OnLevelStateChanged);
}

void Escalators::OnLevelStateChanged(LevelState state) {
    switch (state) {
        case LevelState::Start: SetStopped(false); break;
        // Each touch has its own delay before the halt: 0.5 s for the man, 1 s for the VIP.
        case LevelState::TouchEnemy: StartRoutine(StopAfter(0.5f)); break;
        case LevelState::TouchTarget: StartRoutine(PauseForTarget()); break;
        case LevelState::TouchVip: StartRoutine(StopAfter(1)); break;
        default: break;
    }
}

void Escalators::SetStopped(bool isStopped) {
    escalatorUp->stop = escalatorDown->stop = isStopped;
}

Routine Escalators::StopAfter(float seconds) {
    co_await Seconds(seconds);
    SetStopped(true);
}

// The halt comes after 2 s and the restart 5 s later, so 7 s after the touch.
Routine Escalators::PauseForTarget() {
    co_await StopAfter(2);
    co_await Seconds(5);
    SetStopped(false);
}

}  // namespace MiniGames::EscalatorPrank
