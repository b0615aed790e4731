/*
 * Animates one person at the table, mostly by tweening the weights of IK goals. The wife's looks
 * are an endless sequence that moves `look` through its phases until CancelLookDown kills it. The
 * player's leg goes from LegGo to the endless stroke and back through CancelLeg. The endings are
 * routines that wait first, so that several can be started together and still play in order.
 */
#include "game/minigames/pranks/legtouch/visuals.h"

#include "engine/ui/ui_tweens.h"

namespace MiniGames::LegTouch {
namespace {

// Tween ids, which all three people share.
constexpr int kLookCycle = 0;
constexpr int kLegReach = 1;
constexpr int kLegWithdrawal = 2;
constexpr int kFootStroke = 3;

}  // namespace

void Visuals::Initilize() {
    if (!isWife) SwitchOnRandom(cloths);
}

void Visuals::OnDisable() {
    // The look cycle and the foot stroke loop forever, so they have to be killed rather than
    // waited for.
    for (const int id : {kLookCycle, kLegReach, kLegWithdrawal, kFootStroke}) Tweens::Kill(id);
}

void Visuals::CloseLookAt() {
    lookAtIK->SetEnabled(false);
}

Routine Visuals::LookDown() {
    co_await Seconds(Random::Range(2.0f, 3.0f));
    TweenScale(*ballon, 1, 0.5f).Ease(Ease::OutBack);
    TweenScale(*ballon, 0, 0.5f).Ease(Ease::OutBack);

    // The resting place is read once, before the first drop, so every pass lets the fork fall from
    // the same spot. It is set after the change of parent, to put the fork there whatever the new
    // parent's position.
    const auto dropFork = [this, restingPlace = fork->Position()] {
        fork->SetParent(*parent);
        fork->SetPosition(restingPlace);
        danger->Play();
    };
    const auto beginLooking = [this] {
        look.Set(Look::Watching);
        GrabFork();
    };
    // Times within a pass: the fork lands at 0.5 s, the head has turned by 1.5 s, and the spine is
    // down at 2.5 s. She watches from then until 4.7 s, which is the pause of 1.2 s and the second
    // of straightening up. The whole pass takes 7.3 s.
    Sequence(*this)
        .AppendCallback(dropFork)
        .Append(TweenScale(*fork, 2, 0.3f).Ease(Ease::OutBack))
        .Join(TweenMove(*fork, forkPos->Position(), 0.5f).Ease(Ease::OutSine))
        .Append(TweenLook(1))
        .AppendCallback([this] { look.Set(Look::Turning); })
        .Append(TweenSpine(1))
        .Join(TweenColor(*dangerlevel, redc, 0.3f))
        .AppendCallback(beginLooking)
        .AppendInterval(1.2f)
        .Append(TweenSpine(0))
        .AppendCallback([this] { look.Set(Look::Away); })
        .Append(TweenLook(0))
        .Append(TweenColor(*dangerlevel, greenc, 0.3f))
        .Append(TweenScale(*fork, 0, 0.3f).Ease(Ease::OutBack))
        .AppendInterval(1)
        .Delay(Random::Range(1.5f, 2.0f))
        .Loops(kForever)
        .Id(kLookCycle);
}

void Visuals::GrabFork() {
    interactionSystem->StartInteraction(Effector::LeftHand, *interactionObject, /*interrupt=*/false);
}

void Visuals::CancelLookDown() {
    // The cycle has to go first, since it drives the same two weights that are eased back to zero
    // below.
    Tweens::Kill(kLookCycle);
    danger->Stop();
    fork->SetActive(false);
    TweenLook(0).Id(GetObject());
    TweenSpine(0).Id(GetObject());
}

void Visuals::LegGo() {
    Tweens::Kill(kLegWithdrawal);
    // The stroke waits for the foot to arrive, so a press that ends sooner only reaches and
    // withdraws.
    TweenLeg(1).Id(kLegReach).OnComplete(*this, [this] { LegUpDown(); });
}

// A pass ends at the lower position. Yoyo plays the next one backwards from there, where a plain
// restart would make the foot jump.
void Visuals::LegUpDown() {
    Sequence(*this)
        .Append(TweenMove(*legTarget, legTargetUpPos->Position(), 0.5f).Ease(Ease::InOutSine))
        .Append(TweenMove(*legTarget, legTargetDownPos->Position(), 0.5f).Ease(Ease::InOutSine))
        .Loops(kForever, LoopType::Yoyo)
        .Id(kFootStroke);
}

// A press can end during the reach or during the stroke, so both are killed. The leg then eases
// back from whatever weight it has.
void Visuals::CancelLeg() {
    Tweens::Kill(kLegReach);
    Tweens::Kill(kFootStroke);
    TweenLeg(0).Id(kLegWithdrawal);
}

Routine Visuals::PlayAngry() {
    // Awaited, so that the particles start together with the animation, after its one-second wait.
    co_await LeaveTable(angryHash);
    angry->Play();
}

Tween Visuals::TweenLook(float weight) {
    return TweenWeight(*this, blendlook, weight, 1,
                       [this](float now) { bipedIK->lookAt.positionWeight = now; });
}

Tween Visuals::TweenSpine(float weight) {
    return TweenWeight(*this, blendSpine, weight, 1,
                       [this](float now) { bipedIK->spine.positionWeight = now; });
}

Tween Visuals::TweenLeg(float weight) {
    return TweenWeight(*this, blendLeg, weight, 0.5f,
                       [this](float now) { bipedIK->rightFoot.positionWeight = now; });
}

Routine Visuals::Turn(Ref<Object> heading) {
    co_await Seconds(1);
    TweenRotateTo(GetObject(), heading->Rotation(), 0.3f).Ease(Ease::InOutSine);
}

Routine Visuals::WinGo(Ref<Object> place) {
    co_await Seconds(1.3f);
    TweenMove(GetObject(), place->Position(), 0.5f).Ease(Ease::InOutSine);
}

Routine Visuals::LeaveTable(int trigger) {
    co_await Seconds(1);
    animator->SetTrigger(exitHash);
    animator->SetTrigger(trigger);
}

}  // namespace MiniGames::LegTouch
