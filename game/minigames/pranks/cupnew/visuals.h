#pragma once

#include "engine/animation/animator.h"
#include "engine/ik/limb_ik.h"
#include "game/minigames/common/staging.h"

namespace MiniGames::CupNew {

// One of the three people at the table. Only the player needs the solver.
class Visuals : public Behaviour {
public:
    ObjectList cloths;
    Ref<LimbIk> bipedIK;
    Ref<Animator> animator;

    // Puts on one of `cloths`.
    void Initilize() { SwitchOnRandom(cloths); }
    void PlayerGoGlass();
    void PlayerCancelGlass();

private:
    Tween TweenReach(float weight);

    float blend = 0;
};

}  // namespace MiniGames::CupNew
