#pragma once

#include "engine/animation/animator.h"
#include "engine/ik/full_body_ik.h"
#include "engine/ik/kissing_rig.h"
#include "engine/ik/look_at.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/common/staging.h"

// What the people on the escalators have in common.
namespace MiniGames::EscalatorPrank {

class IBehaviours {
public:
    virtual ~IBehaviours() = default;
    virtual void Turn() = 0;
    virtual void PlayEmotionAnim() = 0;
    virtual void ChangeLookObj(Object& lookObj) = 0;
};

class IEnemy {
public:
    virtual ~IEnemy() = default;
    virtual void RelaseHoldingHand() = 0;
    virtual void StopLook() = 0;
    virtual void PlayWalkAnim() = 0;
};

// Someone who looks from one person to the next.
class Rider : public Behaviour, public IBehaviours {
public:
    Ref<Animator> animator;
    Ref<LookAtIk> lookAtIK;
    Ref<FullBodyIk> fullBodyBipedIK;

    void ChangeLookObj(Object& lookObj) override;

protected:
    Tween TweenLook(float weight);
    // Eases the hand off whatever it holds.
    Tween ReleaseHand(Side side, float seconds);
    Tween TweenFace(SkinnedMeshRenderer& face, int shape, float& weight, float end);

private:
    float aimAmountHead = 1;
};

// One half of the couple.
class Spouse : public Rider, public IEnemy {
public:
    // Where this one stands after stepping off, with `game` as the parent.
    Ref<Object> getDownPos;
    Ref<Object> game;

    void PlayEmotionAnim() override {}
    void StopLook() override { TweenLook(0).Id(GetObject()); }
    void PlayWalkAnim() override;
    void GetDown();

private:
    virtual void OnSteppedOff() = 0;
};

Routine UntilIn(Ref<Animator> animator, AnimationId state);
// Until whichever state is current has all but played.
Routine UntilNearlyOver(Ref<Animator> animator);

Tween TurnLike(Object& person, const Object& model, float seconds);
// Takes the person to the spot's place and rotation in 0.3 s.
void HopTo(Object& person, const Object& spot);
// Switches the rig on, and eases `kiss`, a field of `owner`, into its weight.
Tween TweenKiss(const Trackable& owner, float& kiss, Ref<KissingRig> rig);

}  // namespace MiniGames::EscalatorPrank
