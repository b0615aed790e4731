#pragma once

#include "engine/camera/escalator.h"
#include "game/minigames/action/escalatorprank/level_controller.h"

namespace MiniGames::EscalatorPrank {

// Starts both escalators with the play, and halts them after a touch.
class Escalators : public Behaviour {
public:
    Ref<Escalator> escalatorUp;
    Ref<Escalator> escalatorDown;

private:
    void Start() override;
    void OnLevelStateChanged(LevelState state);
    void SetStopped(bool isStopped);
    Routine StopAfter(float seconds);
    Routine PauseForTarget();
};

}  // namespace MiniGames::EscalatorPrank
