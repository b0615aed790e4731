#pragma once

#include "engine/animation/animator.h"
#include "game/minigames/action/postit/level_controller.h"

namespace MiniGames::PostIt {

// Animates the runner and her note.
class AnimationController : public Behaviour {
public:
    static inline Ref<AnimationController> current;
    static constexpr int runHash = AnimationHash("Run");
    static constexpr int jumpPowerHash = AnimationHash("JumpPower");
    static constexpr int jumpHash = AnimationHash("Jump");
    static constexpr int postHash = AnimationHash("Post");
    static constexpr int winHash = AnimationHash("Win");
    static constexpr int blendHash = AnimationHash("Blend");
    static constexpr int idleHash = AnimationHash("Idle");

    Ref<Animator> animator;
    // The note leaves her hand for `game`, and flies along x as far as `postPos`.
    Ref<Object> post;
    Ref<Object> game;
    Ref<Object> postPos;
    float blendValue = 0;

    // Breaks into a run, the first time only.
    void PlayRunAnim();
    Routine PlayPost();

private:
    void Awake() override { current = this; }
    void Start() override;
    void OnLevelStateChanged(LevelState state);

    bool runAnimCheck = false;
};

}  // namespace MiniGames::PostIt
