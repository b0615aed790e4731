/*
 * Dresses one walker and moves the hands, the head and the field of sight by tweening IK weights.
 * The left hand passes between three uses: held by the partner through the full-body IK, reaching
 * for a point through the limb IK, or lent to an interaction. Reaching and withdrawing share one
 * weight, so each kills the other's tweens before it starts. The look sequence runs by itself once
 * begun, and `look` records its phase for isLooking.
 */
#include "game/minigames/pranks/handhold/visuals.h"

#include <array>

#include "engine/ui/ui_tweens.h"

namespace MiniGames::HandHold {
namespace {

// Tween ids, which all three people share.
constexpr int kRightReach = 1;
constexpr int kLeftReach = 2;
constexpr int kWithdrawal = 3;

// She says one at each look.
constexpr std::array kLines{"We will marry <3", "I love you", "You are mine forever!"};

}  // namespace

void Visuals::OnDestroy() {
    for (const int id : {kRightReach, kLeftReach, kWithdrawal}) Tweens::Kill(id);
}

void Visuals::ChangeRandomMaterial() {
    if (!isMan) Wear({isGelin ? gelinlik : dress});
}

void Visuals::Wear(const ObjectList& clothes) {
    for (const Ref<Object>& garment : clothes) garment->SetActive(true);
    SwitchOnRandom(hair);
}

void Visuals::BippedRight(Object& point) {
    Tweens::Kill(kWithdrawal);
    biped->rightHand.target = point;
    TweenHand(biped->rightHand, 1).Id(kRightReach);
}

void Visuals::BippedLeft(Object& point) {
    Tweens::Kill(kWithdrawal);
    // Frees the hand from the partner at once, so that the full-body IK does not pull against the
    // reach that now builds up.
    fullBodyBiped->leftHand.SetWeights(0);
    biped->leftHand.target = point;
    TweenHand(biped->leftHand, 1).Id(kLeftReach);
}

void Visuals::TouchUpoedR() {
    Withdraw(biped->rightHand);
}

void Visuals::TouchUpoedL() {
    fullBodyBiped->leftHand.SetWeights(1);
    Withdraw(biped->leftHand);
}

void Visuals::Withdraw(Goal& hand) {
    Tweens::Kill(kRightReach);
    Tweens::Kill(kLeftReach);
    TweenHand(hand, 0).Id(kWithdrawal);
}

// Both hands run on the one `blendBipped`, which is why Withdraw kills the reach of either hand: a
// tween left running would go on changing the same weight.
Tween Visuals::TweenHand(Goal& hand, float weight) {
    return TweenWeight(*this, blendBipped, weight, 0.5f, [&hand](float now) { hand.SetWeights(now); });
}

void Visuals::StartTouchingRightHand(InteractionObject& object) {
    interactionSystem->StartInteraction(Effector::RightHand, object);
}

void Visuals::StopTouchingRightHand() {
    interactionSystem->StopInteraction(Effector::RightHand);
}

// Lends the left hand to the object for at most 12 seconds, after which the partner's hand is
// taken again even without a call to stop. The partner's target is saved before it is cleared, so
// a second start must wait until it has been put back.
void Visuals::StartTouchingLeftHand(InteractionObject& object) {
    interactionGoing = true;
    bippedTarget = fullBodyBiped->leftHand.target;
    fullBodyBiped->leftHand.target = nullptr;
    interactionSystem->StartInteraction(Effector::LeftHand, object);
    cor = After(12, [this] { HoldPartnerAgain(); });
}

void Visuals::StopTouchingLeftHand() {
    interactionSystem->StopInteraction(Effector::LeftHand);
    HoldPartnerAgain();
    // Cancels the pending 12-second return, which could otherwise end a later interaction early.
    cor.Stop();
}

void Visuals::HoldPartnerAgain() {
    interactionGoing = false;
    fullBodyBiped->leftHand.target = bippedTarget;
}

void Visuals::OpenDangerArea() {
    dangerArea->SetActive(true);
    if (isGelin) biped->leftHand.positionWeight = 1;
}

void Visuals::ChangeLookObj(Object& lookAt) {
    if (!check) return;
    check = false;
    lookAtIK->target = lookAt;

    const auto beginLooking = [this] {
        // Each pass takes the next line. The sequence loops kLines.size() times, so the index runs
        // over 0, 1 and 2 and stays within the bounds that at() checks.
        look.Set(Look::Watching);
        baloontext->text = kLines.at(looksBegun++);
    };
    // Within a pass, the warning comes at 0 s, the turn lasts from 1.5 to 2 s, and she watches
    // from 2.5 s until the balloon has shrunk at 5.1 s (0.3 + 2 + 0.3 later). The random delay is
    // drawn once, when the sequence is built.
    sequence = Sequence(*this)
                   .AppendCallback([this] { danger->Play(); })
                   .AppendInterval(1.5f)
                   .AppendCallback([this] { look.Set(Look::Turning); })
                   .Append(TweenLook(1))
                   .Join(TweenRotateTo(*dangerArea, areaTurnPos->Rotation(), 0.5f))
                   .Join(TweenColor(*img, red, 0.5f).Ease(Ease::InOutSine))
                   .AppendInterval(0.5f)
                   .AppendCallback(beginLooking)
                   .Append(TweenScale(*talkBaloon, kBalloonScale, 0.3f).Ease(Ease::OutBack))
                   .AppendInterval(2)
                   .Append(TweenScale(*talkBaloon, 0, 0.3f).Ease(Ease::InBack))
                   .Join(TweenColor(*img, green, 0.5f).Ease(Ease::InOutSine))
                   .AppendCallback([this] { look.Set(Look::Away); })
                   .Append(TweenLook(0))
                   .Join(TweenRotateTo(*dangerArea, areapos->Rotation(), 0.5f))
                   .Delay(Random::Range(2.0f, 3.0f))
                   .Loops(static_cast<int>(kLines.size()))
                   .Id(GetObject());
}

Tween Visuals::TweenLook(float weight) {
    return TweenWeight(*this, aimAmountHead, weight, 0.5f,
                       [this](float now) { lookAtIK->positionWeight = now; });
}

void Visuals::Cry() {
    After(1, [this] {
        c1->Play();
        c2->Play();
    });
}

}  // namespace MiniGames::HandHold
