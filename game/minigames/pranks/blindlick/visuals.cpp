/*
 * Dresses one character and plays that character's gestures, as short tweens on IK weights, blend
 * shapes, gaze and body, along with animator triggers. OpenClouth comes first, since it picks the
 * mesh that the face tweens use. Opposite gestures, such as opening and closing the mouth, have
 * paired ids, and starting one kills the other so that both don't drive the same value.
 */
#include "game/minigames/pranks/blindlick/visuals.h"

namespace MiniGames::BlindLick {
namespace {

constexpr float kBlendSeconds = 0.5f;

// Tween ids. The two of each pair kill one another.
constexpr const char* kManLook = "manLook";
constexpr const char* kManStopLook = "manStopLook";
constexpr const char* kPlayerLook = "playerLook";
constexpr const char* kPlayerStopLook = "playerStopLook";
constexpr const char* kOpenMouth = "openMouth";
constexpr const char* kCloseMouth = "closeMouth";

}  // namespace

// Both lists are indexed by the same outfit number, and a number beyond either one throws. If
// either list is empty, no outfit is switched on and wornMesh stays unset. The target passes false
// for both roles and gets only the item for the right hand.
void Visuals::OpenClouth(int clouthIndex, bool isPlayer, bool isEnemy) {
    if (!clouth.empty() && !skinnedMeshRenderers.empty()) {
        clouth.at(clouthIndex)->SetActive(true);
        wornMesh = skinnedMeshRenderers.at(clouthIndex);
    }
    if (isPlayer) {
        for (const Ref<Object>& prop : {glass, blindStick, holdItemPlayer, toungue->tongueObj, youText})
            prop->SetActive(true);
    }
    if (isEnemy) {
        bipedIK->leftHand.SetWeights(1);
        leftHoldItem->SetActive(true);
    } else {
        holdItemPlayer->SetActive(true);
    }
}

Tween Visuals::TweenLookAt(float weight) {
    return TweenField(*lookAtIK, lookAtIK->positionWeight, weight, kBlendSeconds).Id(GetObject());
}

// The goal is captured by reference, so the callback writes to the IK's own hand and not to a
// copy. Rotation thus follows position step by step.
Tween Visuals::TweenHand(Side side, float weight) {
    Goal& hand = side == Side::Left ? bipedIK->leftHand : bipedIK->rightHand;
    return TweenField(*bipedIK, hand.positionWeight, weight, kBlendSeconds,
                      [&hand](float now) { hand.rotationWeight = now; })
        .Id(GetObject());
}

Tween Visuals::TweenFace(int shape, float weight) {
    return TweenBlendShape(*wornMesh, shape, weight, kBlendSeconds).Id(GetObject());
}

// Steers the eyes by moving their target alone. The look-at weight is left as it is, so the gaze
// shows only while that weight is above zero.
void Visuals::ManLook() {
    hearts->Play();
    Tweens::Kill(kManStopLook);
    TweenMove(*lookPos, lookPosWoman->Position(), kBlendSeconds).Id(kManLook);
}

void Visuals::ManStopLook() {
    hearts->Stop();
    Tweens::Kill(kManLook);
    TweenMove(*lookPos, lookPosBook->Position(), kBlendSeconds).Id(kManStopLook);
}

void Visuals::ManLookLickIceCream() {
    TweenLookAt(1).Delay(1);
    TweenMove(*lookPos, lookPosLick->Position(), kBlendSeconds).Delay(1);
}

void Visuals::PlayerLookAtTarget() {
    Tweens::Kill(kPlayerStopLook);
    TweenLookAt(1).Id(kPlayerLook);
}

void Visuals::PlayerStopLookAtTarget() {
    Tweens::Kill(kPlayerLook);
    TweenLookAt(0).Id(kPlayerStopLook);
}

// The lean and the tongue both start after half a second. The tongue is out at 0.8 s, and the lean
// is complete at 1 s.
void Visuals::PlayerLickSpineIkOpen() {
    TweenField(*bipedIK, bipedIK->spine.positionWeight, 1, kBlendSeconds).Delay(0.5f).Id(GetObject());
    After(0.5f, [this] { toungue->PlayOpenAnim(); });
}

void Visuals::PlayerOpenMouthBlendShape() {
    Tweens::Kill(kCloseMouth);
    TweenFace(kMouthShape, 1).Id(kOpenMouth);
}

void Visuals::PlayerCloseMouthBlendShape() {
    Tweens::Kill(kOpenMouth);
    TweenFace(kMouthShape, 0).Id(kCloseMouth);
}

void Visuals::CloseBook() {
    TweenScale(*leftHoldItem, 0, kBlendSeconds).Ease(Ease::InBack);
}

// The hand has let go by 0.5 s, and the surprise then builds from 0.8 s to 1.3 s.
void Visuals::TargetStopHoldIceCream() {
    TweenHand(Side::Right, 0);
    TweenFace(kSurpriseShape, 1).Delay(0.8f);
}

void Visuals::TargetStandUpIceCreamPos() {
    TweenMove(*rightHandPoser, standUpIkPos->Position(), kBlendSeconds);
}

void Visuals::LeaveIdle(AnimationId trigger) {
    animator->SetTrigger("exitIdle");
    animator->SetTrigger(trigger);
}

void Visuals::PlayWinButtonAngry() {
    LeaveIdle("angry");
    TweenFace(kAngryShape, 1);
}

// This and the reaction below fire the same two triggers, and only the bool tells them apart.
void Visuals::PlayCauthLoseYellAnim() {
    animator->SetTrigger("exitIdle");
    animator->SetBool("yell", true);
    animator->SetTrigger("standuplose");
}

void Visuals::PlayCauthLoseReactAnim() {
    animator->SetTrigger("exitIdle");
    animator->SetBool("react", true);
    animator->SetTrigger("standuplose");
}

void Visuals::Move(const Vec3& position, float time) {
    TweenMove(GetObject(), position, time).Ease(Ease::OutSine);
}

// The move and the turn start together and last equally long, so the body arrives already facing
// the anchor's way.
void Visuals::KissMove(const Object& anchor, float time) {
    Move(anchor.Position(), time);
    TweenRotateTo(GetObject(), anchor.Rotation(), time);
}

// The steps after getting down are 0.5 s for the disguise, a 1.5 s wait, a 0.5 s turn and 8 s of
// walking. With a time of 1, the walk begins at 3.5 s and ends at 11.5 s. Both anchors are read
// when the sequence is built, so moving them later does not change the path.
void Visuals::LoseButtonWalkMove(const Object& getDownPos, const Object& walkPos, float time) {
    Object& body = GetObject();
    Sequence(*this)
        .Append(TweenMove(body, getDownPos.Position(), time).Ease(Ease::OutSine))
        .Append(TweenScale(*blindStick, 1, 0.5f).Ease(Ease::OutBack))
        .Join(TweenScale(*glass, 1, 0.5f).Ease(Ease::OutBack))
        .AppendInterval(1.5f)
        .Append(TweenRotateTo(body, getDownPos.Rotation(), 0.5f))
        .AppendCallback([this] { animator->SetTrigger("walknow"); })
        .Append(TweenMove(body, walkPos.Position(), 8).Ease(Ease::OutSine))
        .Id(body);
}

}  // namespace MiniGames::BlindLick
