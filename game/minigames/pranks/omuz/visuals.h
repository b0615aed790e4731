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
    // The bone that twists to put the shoulder forward in a bump.
    Ref<Object> spine2;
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

    Ref<FullBodyIk> FullBodyBipedIK_() const { return fullBodyBipedIK; }
    Ref<LimbIk> BipedIK_() const { return bipedIK; }
    Ref<Object> Spine2_() const { return spine2; }
    Ref<Animator> Animator_() const { return animator; }
    Ref<ParticleSystem> Stun_() const { return stun; }
    Ref<ParticleSystem> Hit_() const { return hit; }
    Ref<Object> Phone_() const { return phone; }
    Ref<HandInteractions> InteractionSystem_() const { return interactionSystem; }
    Ref<Object> LeftHandIkTarget_() const { return leftHandIkTarget; }
    Ref<Object> BookHoldPos_() const { return bookHoldPos; }
    const ObjectList& Clothes_() const { return clothes; }
    const ObjectList& Holditem_() const { return holditem; }
    const ObjectList& HolItemPos_() const { return holItemPos; }
    const std::vector<Ref<InteractionObject>>& Interaction_() const { return interaction; }

private:
    void TweenLeftHand(float from, float to);
};

}  // namespace MiniGames::Omuz
