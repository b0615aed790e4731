#pragma once

#include "game/minigames/common/level_states.h"
#include "game/shell/camera/camera_controller.h"

// Holding a finger down runs to a trampoline, letting go on it bounces high into the air, and a tap up there
// sticks a note on the target.
namespace MiniGames::PostIt {

enum class LevelState { Ready = 0, Run = 1, JumpPower = 2, Jumping = 3, Win = 4, Lose = 5 };

inline constexpr int kRiseCamera = 1;
inline constexpr int kFallCamera = 2;

// The id of the slow-down and of the approach. The hint's taps have it too, so that hiding the hint ends
// both.
inline constexpr bool kSharedTweenId = false;

class LevelController : public StatefulLevel<LevelState, Behaviour> {
public:
    static inline Ref<LevelController> current;

    Ref<CameraController> cameraController;

    // Announces the state both before and after the reaction.
    void UpdateLevelState(LevelState newState);

private:
    void Awake() override { current = this; }
    void Start() override;
};

}  // namespace MiniGames::PostIt
