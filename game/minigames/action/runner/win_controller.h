#pragma once

#include "engine/animation/animator.h"
#include "engine/camera/spline.h"
#include "game/minigames/common/staging.h"

namespace MiniGames::Runner {

// The end gate: the heroine dances if a man has followed her, and cries if none has.
class WinController : public Behaviour {
public:
    // Its first two children are the slot markers; all the others are followers.
    Ref<Object> manParent;
    Ref<SplineFollower> follower;
    Ref<Animator> player;

    // The followers who reached the gate.
    ObjectList mans;

private:
    void Start() override;
    void OnEndGate();
    void Celebrate();
    void Weep();
};

}  // namespace MiniGames::Runner
