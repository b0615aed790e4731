#pragma once

#include "engine/animation/animator.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::CardPairing {

class Person : public Behaviour {
public:
    static constexpr int walk = AnimationHash("walk");
    static constexpr int idle = AnimationHash("idle");
    // The integer that picks a pose.
    static constexpr int kPose = AnimationHash("anim");

    // Picks the slot.
    bool gender = false;
    bool isTarget = false;
    // The person's own spot.
    Vec3 firstPosition{0};
    // In a slot, or on the way to or from one.
    bool isLocked = false;
    Ref<Animator> animator;

    // Takes the present position as the spot, and the pose that follows `i`.
    void Initialize(int i) {
        firstPosition = GetObject().Position();
        animator->SetInteger(kPose, i + 1);
    }
    void Idle() { animator->SetTrigger(idle); }
    void Walk() { animator->SetTrigger(walk); }
};

}  // namespace MiniGames::CardPairing
