#pragma once

#include "engine/animation/animator.h"
#include "engine/ik/hand_interactions.h"
#include "engine/ik/limb_ik.h"
#include "engine/particles/particle_system.h"
#include "game/minigames/common/staging.h"

namespace MiniGames::Omuz {

// One person in the street: clothes, and the books or the phone in the left hand.
class Visuals : public Behaviour {
public:
    // The values of the animator's "idle".
    static constexpr int kSadManIdle = 0;
    static constexpr int kCoupleIdle = 2;
    static constexpr int kPlayerIdle = 4;

    // Holds the partner's hand.
    Ref<FullBodyIk> fullBodyBipedIK;
    // Carries things, and leans into a bump.
    Ref<LimbIk> bipedIK;
    Ref<Animator> animator;
    // Both play at a wrong bump.
    Ref<ParticleSystem> stun;
    Ref<ParticleSystem> hit;
    ObjectList clothes;
    Ref<Object> phone;

    // For each book: the one that is carried and dropped, the reach for it, and the one that is held again.
    ObjectList holditem;
    std::vector<Ref<InteractionObject>> interaction;
    ObjectList holItemPos;
    Ref<HandInteractions> interactionSystem;
    // The left hand's target, and where that goes while the books are picked up.
    Ref<Object> leftHandIkTarget;
    Ref<Object> bookHoldPos;

    bool isPlayer = false;
    bool isSadMan = false;

    void Initilize(int clothNum, bool asPlayer);
    // Throws if there is no such entry.
    void GetClothes(int num) { clothes.at(num)->SetActive(true); }

    void OpenBook();
    void FallItems() { TweenLeftHand(1, 0); }
    void HoldItems() { TweenLeftHand(1, 1); }
    void HoldItemsFall();
    // Reaches for that book with the right hand.
    void Touch(int index);

private:
    void TweenLeftHand(float from, float to);
};

}  // namespace MiniGames::Omuz
