/*
 * Blends IK weights over time to move people's hands and bodies. The bump, the letting go and the
 * phone share the id kGesture, which is how PlayHit knows that one of them is running and how
 * OnDestroy stops them. StopHitSlow carries the object's id instead, so that it can end the others
 * without ending itself.
 */
#include "game/minigames/pranks/omuz/hand_holder.h"

namespace MiniGames::Omuz {
namespace {

// Tween ids that settling after a bump cuts short. All of the movements here have the first.
constexpr int kGesture = 0;
constexpr int kOtherGesture = 1;

constexpr float kBumpLean = 0.4f;
constexpr float kHalfBumpSeconds = 0.4f;

}  // namespace

void HandHolder::OnDestroy() {
    Tweens::Kill(kGesture);
}

void HandHolder::Holder(Visuals& right, Visuals& left, HandHoldingRig& rig) {
    // The pair is joined first, so the rig is never switched on without both of its people.
    rig.Join(*right.fullBodyBipedIK, *left.fullBodyBipedIK);
    rig.SetEnabled(true);
}

void HandHolder::StopHolder(Visuals& right, Visuals& left, HandHoldingRig& rig) {
    // The captures refer to the people and the rig themselves, not to the parameters, so the tween
    // can run on after this call.
    const auto hold = [&right, &left, &rig](float weight) {
        rig.rightHandCharacter = right.fullBodyBipedIK;
        rig.leftHandCharacter = left.fullBodyBipedIK;
        right.fullBodyBipedIK->rightHand.SetWeights(weight);
        left.fullBodyBipedIK->leftHand.SetWeights(weight);
    };
    TweenFromTo(*this, 1, 0, 0.5f, hold).Ease(Ease::InOutSine).Id(kGesture);
}

void HandHolder::SetHitTarget(Visuals& player, Object& hitPos) {
    // Only the target is set here. The weights decide how far the body follows it, and PlayHit
    // raises them.
    player.bipedIK->spine.target = player.bipedIK->pelvis.target = hitPos;
}

void HandHolder::PlayHit(Visuals& player) {
    if (Tweens::IsRunning(kGesture)) return;
    LimbIk& body = *player.bipedIK;
    // The pelvis goal is made to drive the upper spine, so its rotation twists the shoulders and
    // not the hips.
    body.pelvisBone = player.spine2;
    body.pelvis.rotationWeight = 0;
    // Each Join runs beside the Append before it: 0.4 seconds into the lean and 0.4 back, 0.8 in
    // all.
    Sequence(*this)
        .Append(TweenField(body, body.spine.positionWeight, kBumpLean, kHalfBumpSeconds).Ease(Ease::OutSine))
        .Join(TweenField(body, body.pelvis.rotationWeight, 1, kHalfBumpSeconds).Ease(Ease::OutSine))
        .Append(TweenField(body, body.spine.positionWeight, 0, kHalfBumpSeconds).Ease(Ease::InSine))
        .Join(TweenField(body, body.pelvis.rotationWeight, 0, kHalfBumpSeconds).Ease(Ease::InSine))
        .Id(kGesture);
}

void HandHolder::StopHitSlow(Visuals& player) {
    const auto lean = [&player](float weight) { player.bipedIK->spine.positionWeight = weight; };
    Sequence(*this)
        .AppendCallback([] {
            Tweens::Kill(kGesture);
            Tweens::Kill(kOtherGesture);
        })
        .Append(TweenFromTo(*this, 1, 0, 0.5f, lean).Ease(Ease::InOutSine))
        .Delay(1.5f)
        .Id(GetObject());
}

void HandHolder::GivePhone(Visuals& player) {
    Goal& hand = player.bipedIK->leftHand;
    TweenWeight(*player.bipedIK, hand.positionWeight, 1, 0.5f, [&hand](float now) {
        hand.SetWeights(now);
    }).Id(kGesture);
}

}  // namespace MiniGames::Omuz
