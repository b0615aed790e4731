/*
 * Runs the level's short tweens and its speed effect. Each waits for a call, except the bobbing of
 * the sign, which begins by itself.
 */
#include "game/minigames/action/postit/effects.h"

#include "engine/ui/ui_tweens.h"

namespace MiniGames::PostIt {

void ParticleEffectController::PlaySpeedFx() {
    speedFx->emissionRate = 3;
    speedFx->Stop();
    speedFx->Play();
}

void ClickAreaColor::Flash() {
    Sequence(*this)
        .Append(TweenColor(*ClickAreaImg, clicked, 0.5f).Ease(Ease::OutSine))
        .Append(TweenColor(*ClickAreaImg, normal, 0.5f).Ease(Ease::InSine));
}

void JumpBoostText::Start() {
    // The moves are offsets, up half a unit and back, so the sign does not drift from its height
    // however often they repeat.
    Sequence(*this)
        .Append(TweenMove(*jumpBoost, Axis::Y, 0.5f, 1).Ease(Ease::InSine))
        .Append(TweenMove(*jumpBoost, Axis::Y, -0.5f, 1).Ease(Ease::OutSine))
        .Relative()
        .Delay(1)
        .Loops(kForever, LoopType::Yoyo);
}

void Tranboline::Bounce() {
    // The sag goes in alone, then comes out while the spring-back goes in: 0.6 seconds in all at
    // the default blendTime.
    Sequence(*this)
        .Append(TweenShape(0, blendValue, 100))
        .Append(TweenShape(0, blendValue, 0))
        .Join(TweenShape(1, blendValue2, 100));
}

Tween Tranboline::TweenShape(int shape, float& weight, float end) {
    return TweenField(*this, weight, end, blendTime,
                      [this, shape](float now) { mesh->SetBlendShapeWeight(shape, now); });
}

}  // namespace MiniGames::PostIt
