/*
 * Lets the card game play its smoke and confetti through a shared instance, which is set in Awake
 * and so cannot be used before that.
 */
#pragma once

#include "engine/particles/particle_system.h"

namespace MiniGames::MemoryCardsGame {

class ParticleEffectController : public engine::Behaviour {
public:
    static inline engine::Ref<ParticleEffectController> current;

    void PlaySmokeFx() const { smokeFx->Play(); }
    void PlayConfettiFx() const { confettiFx->Play(); }

    engine::Ref<engine::ParticleSystem> smokeFx;
    engine::Ref<engine::ParticleSystem> confettiFx;

private:
    void Awake() override { current = this; }
};

}  // namespace MiniGames::MemoryCardsGame
