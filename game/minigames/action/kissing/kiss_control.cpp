#include "game/minigames/action/kissing/kiss_control.h"

#include "engine/animation/animator.h"
#include "engine/ik/kissing_rig.h"

namespace MiniGames::Kissing {

void KissControl::Check(bool isHit) {
    if (!isHit) {
        KissPartner();
    } else if (checkstart) {
        LeavePartner();
    }
}

void KissControl::LeavePartner() {
    Vibrate(VibrationType::Soft);
    const auto holdHands = [this](float weight) {
        male->Get<FullBodyIk>().leftHand.SetWeights(weight);
        Partner().Get<FullBodyIk>().rightHand.SetWeights(weight);
    };
    TweenFromTo(*this, 1, 0, 0.4f, holdHands).Id(GetObject());
    male->Get<Animator>().SetTrigger("Hit");
    After(0.35f, [this] { Partner().Get<Animator>().SetTrigger("Hit"); });
    TweenLocalMove(*male, malePos->LocalPosition(), 3).Delay(1);
    TweenLocalRotate(*male, malePos->LocalEulerAngles(), 0.5f).Delay(1);
}

void KissControl::KissPartner() {
    Vibrate(VibrationType::Warning);
    const Ref<KissingRig> rig = Ref<Object>(male->Parent()->FindChild("Kiss"))->Get<KissingRig>();
    rig->SetEnabled(true);
    TweenFromTo(*this, 0, 2, 1, [rig](float weight) { rig->weight = weight; }).Id(GetObject());
}

}  // namespace MiniGames::Kissing
