#pragma once

#include "engine/animation/animator.h"
#include "engine/ik/hand_interactions.h"
#include "engine/ik/limb_ik.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "game/minigames/common/look_state.h"
#include "game/minigames/common/staging.h"

namespace MiniGames::HandHold {

// One of the three walkers: clothes, hands and, for the bride, her looks at the groom.
class Visuals : public Behaviour {
public:
    static constexpr float kBalloonScale = 0.1226115f;

    // Whether she wears the wedding dress.
    bool isGelin = false;
    bool isMan = false;
    bool interactionGoing = false;
    // The bride's: turning while she turns her head to the groom, and watching while she talks to him.
    LookState look;

    bool isLooking() const { return look.IsWatching(); }

    // A woman's wardrobe, all switched off: for the wedding, and then for the second scenery.
    ObjectList hair;
    Ref<Object> gelinlik;
    Ref<Object> dress;
    ObjectList cloth2;
    ObjectList cloth3;

    Ref<Animator> animator;
    // Holds the partner's hand.
    Ref<FullBodyIk> fullBodyBiped;
    // Holds the stolen hand, or the bouquet.
    Ref<LimbIk> biped;
    Ref<LookAtIk> lookAtIK;
    Ref<HandInteractions> interactionSystem;
    // Where the partner's hands go.
    Ref<Object> rightHandPos;
    Ref<Object> leftHandPos;
    Ref<Object> head;
    // Where the player lands when she is carried.
    Ref<Object> jumpPos;
    // Tears.
    Ref<ParticleSystem> c1;
    Ref<ParticleSystem> c2;

    // Her field of sight turns from `areapos` to `areaTurnPos`, and from green to red, before she looks.
    Ref<Object> dangerArea;
    Ref<Object> areapos;
    Ref<Object> areaTurnPos;
    Ref<Graphic> img;
    Color red;
    Color green;
    Ref<ParticleSystem> danger;
    Ref<Object> talkBaloon;
    Ref<Text> baloontext;

    void Initilize() { ChangeRandomMaterial(); }
    void ChangeRandomMaterial();
    void Envo2Clothes() { Wear(cloth3); }
    void Envo2Clothes2() { Wear(cloth2); }

    // Reach for the point, and come back from it. The left hand leaves the partner's meanwhile.
    void BippedRight(Object& point);
    void BippedLeft(Object& point);
    void TouchUpoedR();
    void TouchUpoedL();

    void StartTouchingRightHand(InteractionObject& object);
    void StopTouchingRightHand();
    void StartTouchingLeftHand(InteractionObject& object);
    void StopTouchingLeftHand();

    void OpenDangerArea();
    void CloseDangerArea() { dangerArea->SetActive(false); }
    // Starts her three looks at the object; later calls do nothing.
    void ChangeLookObj(Object& lookAt);
    void EnemyWomanLookAtIk() { lookAtIK->bodyWeight = 0; }

    // The tears come after a second.
    void Cry();

private:
    void OnDisable() override { sequence.Kill(); }
    void OnDestroy() override;

    void Wear(const ObjectList& clothes);
    void Withdraw(Goal& hand);
    Tween TweenHand(Goal& hand, float weight);
    Tween TweenLook(float weight);
    void HoldPartnerAgain();

    // Whether the looks are still to be started.
    bool check = true;
    Tween sequence;
    int looksBegun = 0;
    float aimAmountHead = 0;
    float blendBipped = 0;
    // The partner's hand, kept while an interaction has the left one.
    Ref<Object> bippedTarget;
    RoutineHandle cor;
};

}  // namespace MiniGames::HandHold
