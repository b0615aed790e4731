#include "game/minigames/action/escalatorprank/rider.h"

namespace MiniGames::EscalatorPrank {

void Rider::ChangeLookObj(Object& lookObj) {
    Sequence(*this)
        .Append(TweenLook(0))
        .AppendCallback([this, target = Ref<Object>(lookObj)] { lookAtIK->target = target; })
        .Append(TweenLook(1))
        .Id(GetObject());
}

Tween Rider::TweenLook(float weight) {
    return TweenWeight(*this, aimAmountHead, weight, 0.5f,
                       [this](float now) { lookAtIK->positionWeight = now; });
}

Tween Rider::ReleaseHand(Side side, float seconds) {
    const auto loosen = [this, side](float weight) {
        Goal& hand = fullBodyBipedIK->Hand(side);
        hand.SetWeights(weight);
        // A hand without a target drops at once, so it keeps its target to the end.
        if (weight <= 0) hand.target = nullptr;
    };
    return TweenFromTo(*this, 1, 0, seconds, loosen).Ease(Ease::InOutSine);
}

Tween Rider::TweenFace(SkinnedMeshRenderer& face, int shape, float& weight, float end) {
    return TweenWeight(*this, weight, end, 0.5f, [mesh = Ref<SkinnedMeshRenderer>(face), shape](float now) {
        mesh->SetBlendShapeWeight(shape, now);
    });
}

void Spouse::PlayWalkAnim() {
    GetObject().SetParent(*game);
    animator->SetTrigger("Walk");
}

void Spouse::GetDown() {
    Sequence(*this)
        .Append(TweenMove(GetObject(), getDownPos->Position(), 1.5f).Ease(Ease::InOutSine))
        .Append(TurnLike(GetObject(), *getDownPos, 0.3f))
        .Id(GetObject())
        .OnComplete(*this, [this] { OnSteppedOff(); });
    PlayWalkAnim();
}

Routine UntilIn(Ref<Animator> animator, AnimationId state) {
    co_await Until([&] { return animator->IsIn(state); });
}

Routine UntilNearlyOver(Ref<Animator> animator) {
    co_await Until([&] { return animator->NormalizedTime() >= 0.95f; });
}

Tween TurnLike(Object& person, const Object& model, float seconds) {
    return TweenRotateTo(person, model.Rotation(), seconds).Ease(Ease::InOutSine);
}

void HopTo(Object& person, const Object& spot) {
    TurnLike(person, spot, 0.3f);
    TweenMove(person, spot.Position(), 0.3f).Ease(Ease::InOutSine);
}

Tween TweenKiss(const Trackable& owner, float& kiss, Ref<KissingRig> rig) {
    rig->SetEnabled(true);
    return TweenWeight(owner, kiss, 1, 0.5f, [rig](float now) { rig->weight = now; });
}

}  // namespace MiniGames::EscalatorPrank
