#pragma once

#include "engine/physics/collider.h"
#include "game/minigames/common/mini_game.h"
#include "game/minigames/common/tap_controller.h"

// The heroine runs along a track and is steered sideways. Pickups earn her stars and finer clothes, and with
// enough stars the men that she passes leave their partners for her. One follower at the end gate wins.
namespace MiniGames::Runner {

// Picks the variant, and counts every run that reaches the gate.
inline constexpr StoredCounter kRunnerCount{"RunnerCount"};

class LevelController : public TapController {
public:
    enum class LevelStates { Start = 0, Gameplay = 1, Win = 2, Fail = 3, WaitForNext = 4 };

    static inline Ref<LevelController> instance;

    // Both are switched on when the run starts.
    Ref<BoxCollider> playerCollid;
    Ref<Object> fillingArea;

    LevelStates levelState = LevelStates::Start;

private:
    void Awake() override { instance = this; }
    void OnTouchDown() override;
};

}  // namespace MiniGames::Runner
