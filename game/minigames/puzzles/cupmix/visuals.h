#pragma once

#include "engine/animation/animator.h"
#include "engine/ik/hand_interactions.h"
#include "engine/ik/hand_poser.h"
#include "engine/ik/limb_ik.h"
#include "engine/particles/particle_system.h"
#include "game/minigames/common/staging.h"

namespace MiniGames::CupMix {

// One of the three people at the table, on that person's root.
class Visuals : public Behaviour {
public:
    static constexpr float kArrowScale = 0.6138467f;

    bool isPlayer = false;
    bool isWoman = false;
    // A woman wears one of each.
    ObjectList hairs;
    ObjectList tops;
    ObjectList bottoms;

    Ref<Animator> animator;
    Ref<FullBodyIk> fullBodyBiped;
    // Its spine goal bends a sleeper onto the table.
    Ref<LimbIk> bipedIK;
    Ref<HandInteractions> interactionSystem;
    Ref<HandPoser> poserL;
    Ref<HandPoser> poserR;
    // That of the two which holds the partner's hand.
    Ref<HandPoser> handPoser;

    // Where a cup goes in the hand at a win and at a loss.
    Ref<Object> cupPos;
    Ref<Object> cupPosF;
    // The cup that then shows in the hand, for each of the three roles.
    Ref<Object> playerCup;
    Ref<Object> LeftCup;
    Ref<Object> RightCup;
    // Where this person carries another.
    Ref<Object> carryPos;

    Ref<Object> you;
    Ref<Object> arrow;
    Ref<ParticleSystem> evil;
    Ref<ParticleSystem> omg;

    void Initilize();
    void OpenArrow();
    void CloseArrow();
    void StartTouchingLefttHand(InteractionObject& cup);
    void StartTouchingRightHand(InteractionObject& cup);

    // For a clip's events to call.
    void PlayEvil() { evil->Play(); }
    void PlayOmg() { omg->Play(); }
    void Hold() {}
};

}  // namespace MiniGames::CupMix
