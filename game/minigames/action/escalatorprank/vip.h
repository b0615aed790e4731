#pragma once

#include "engine/ik/limb_ik.h"
#include "game/minigames/action/escalatorprank/rider.h"

namespace MiniGames::EscalatorPrank {

// Comes past only when there is a rewarded video. Touching him always wins.
class Vip : public Behaviour {
public:
    Ref<Animator> animator;
    Ref<LimbIk> bipedIK;
    Ref<KissingRig> kissingRig;
    // His body, and the place at which it turns to the player.
    Ref<Object> child;
    Ref<Object> turnPos;
    // His shine and his label, each with the rotation that it turns to.
    Ref<Object> shine;
    Ref<Object> shinepOS;
    Ref<Object> canvas;
    Ref<Object> canvaspOS;
    Ref<Object> img;

    void Initilize();
    // Takes his hand off the rail.
    void ChangeLookObj();
    // Turns, kisses and wins the level.
    Routine WaitTurn();

private:
    void Turn();

    float aimAmountHead = 1;
    float kiss = 0;
};

}  // namespace MiniGames::EscalatorPrank
