/*
 * Acts out what happens between a man and his partner when the heroine passes. Kiss blends in
 * their rig; both break-ups go through LetGo, which undoes the hold, and differ only in the
 * animations that follow.
 */
#include "game/minigames/action/runner/couple.h"

#include "engine/animation/animator.h"
#include "engine/ik/kissing_rig.h"
#include "engine/ik/look_at.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"

namespace MiniGames::Runner {

Couple::Couple(Object& man)
    : man(man),
      partner(man.Parent()->Child(2)),
      rig(Ref<Object>(man.Parent()->FindChild("Kiss"))->Get<KissingRig>()) {}

void Couple::Kiss() const {
    // The call repeats while she is near. The blend is registered under the man as its target,
    // which keeps it from restarting.
    if (Tweens::IsTargetRunning(man)) return;
    rig.SetEnabled(true);
    TweenField(rig, rig.weight, 2, 1).Target(man);
}

void Couple::BreakUp() const {
    LetGo();
    partner.Get<Animator>().SetTrigger("Run");
    man.Get<Animator>().SetTrigger("Run");
}

void Couple::BreakUpWithAScene() const {
    LetGo();
    man.Get<Animator>().SetTrigger("Hit");
    auto& jilted = partner.Get<Animator>();
    // The delay hangs on the partner's animator and captures that alone, as this Couple may be
    // gone by then.
    jilted.After(0.35f, [&jilted] { jilted.SetTrigger("Hit"); });
}

void Couple::LetGo() const {
    // Ends a kiss that is still blending in, before the hands get their own tween.
    Tweens::KillTarget(man);
    rig.SetEnabled(false);
    const Ref<FullBodyIk> his = man.Get<FullBodyIk>();
    const Ref<FullBodyIk> hers = partner.Get<FullBodyIk>();
    // His left hand's weight drives her right hand too, so both let go together.
    TweenFromTo(man, his->leftHand.positionWeight, 0, 0.4f, [his, hers](float weight) {
        his->leftHand.SetWeights(weight);
        hers->rightHand.SetWeights(weight);
    });
    man.Get<BoxCollider>().SetEnabled(false);
    Ref<Object>(man.FindChild("HeartStream"))->Get<ParticleSystem>().Play();
    man.Get<LookAtIk>().SetEnabled(true);
}

}  // namespace MiniGames::Runner
