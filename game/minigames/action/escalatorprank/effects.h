/*
 * Holds the level's particle effects and the heart-eye animation behind small play methods, so
 * that other classes need not know the particle systems. The two particle controllers publish
 * themselves through a static current, which Awake sets; calls through it must come after that.
 * HeartEyes has no such access and needs a reference.
 */
#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::EscalatorPrank {

// The order of manFx matters: ManDroll plays entry 0 and ManScared entry 1. With fewer than two
// entries, at() throws for the missing one.
class EmojiController : public Behaviour {
public:
    static inline Ref<EmojiController> current;

    // Drooling, scared.
    std::vector<Ref<ParticleSystem>> manFx;
    Ref<ParticleSystem> womanAngryFx;
    Ref<ParticleSystem> targetDrollFx;

    void ManDroll() { manFx.at(0)->Play(); }
    void ManScared() { manFx.at(1)->Play(); }
    void WomanAngry() { womanAngryFx->Play(); }
    void TargetDroll() { targetDrollFx->Play(); }

private:
    void Awake() override { current = this; }
};

class ParticleEffectController : public Behaviour {
public:
    static inline Ref<ParticleEffectController> current;

    Ref<ParticleSystem> heartFx;
    Ref<ParticleSystem> flirtHeartsFx;
    Ref<ParticleSystem> cryFx;
    Ref<ParticleSystem> cry1;
    Ref<ParticleSystem> cr2;
    Ref<ParticleSystem> manLoveFx;
    Ref<ParticleSystem> failTouch;

    void PlayHeartFx() { heartFx->Play(); }
    void PlayFlirtHeartsFx() { flirtHeartsFx->Play(); }
    void PlayManLoveFx() { manLoveFx->Play(); }
    void PlayFailTouchFx() { failTouch->Play(); }
    void WomanCry();

private:
    void Awake() override { current = this; }
};

class HeartEyes : public Behaviour {
public:
    // The large scale is about 1.7 times the small one.
    static constexpr float kLargeScale = 0.009182565f;
    static constexpr float kSmallScale = 0.005371679f;

    Ref<Object> enemyHeartEye1;
    Ref<Object> enemyHeartEye2;

    // They throb until the level ends.
    void PlayEnemyHeartEyes();
};

}  // namespace MiniGames::EscalatorPrank
