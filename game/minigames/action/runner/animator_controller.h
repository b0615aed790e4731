#pragma once

#include "engine/animation/animator.h"
#include "game/minigames/common/mini_game.h"
#include "game/minigames/common/tap_controller.h"

namespace MiniGames::Runner {

// Suits the heroine's way of running to her stars, with a twirl at each change.
class AnimatorController : public TapController {
public:
    static inline Ref<AnimatorController> instance;

    Ref<Animator> animator;

    // She breaks into a run in the next frame.
    void StartGame() { StartRoutine(BeginRunning()); }

private:
    void Awake() override { instance = this; }
    void Start() override;
    void OnTouchDown() override {}

    Routine BeginRunning();
    void OnStarGained(int stars);
    void OnStarLost(int starsBefore);
    void Twirl();
};

}  // namespace MiniGames::Runner
