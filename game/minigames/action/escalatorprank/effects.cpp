/*
 * Starts the crying particles and the endless throbbing of the heart eyes.
 */
#include "game/minigames/action/escalatorprank/effects.h"

namespace MiniGames::EscalatorPrank {

void ParticleEffectController::WomanCry() {
    cryFx->Play();
    cry1->Play();
    cr2->Play();
}

// Join runs a tween alongside the one appended before it, so both eyes grow for 0.3 s and then
// shrink for 0.3 s together.
void HeartEyes::PlayEnemyHeartEyes() {
    Sequence(*this)
        .Append(TweenScale(*enemyHeartEye1, kLargeScale, 0.3f).Ease(Ease::OutBounce))
        .Join(TweenScale(*enemyHeartEye2, kLargeScale, 0.3f).Ease(Ease::OutBounce))
        .Append(TweenScale(*enemyHeartEye1, kSmallScale, 0.3f).Ease(Ease::InBounce))
        .Join(TweenScale(*enemyHeartEye2, kSmallScale, 0.3f).Ease(Ease::InBounce))
        .Loops(kForever, LoopType::Yoyo)
        .Id(GetObject());
}

}  // namespace MiniGames::EscalatorPrank
