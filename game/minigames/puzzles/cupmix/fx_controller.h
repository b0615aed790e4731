/*
 * Plays the particle effects of the table on request. Awake publishes the object through
 * `current`, so callers can reach it that way only after it has woken, and a later instance would
 * take its place.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::CupMix {

// The effects that belong to a place at the table.
class FxController : public Behaviour {
public:
    static inline Ref<FxController> current;

    Ref<ParticleSystem> cuteSoul;
    Ref<ParticleSystem> leftSleep;
    Ref<ParticleSystem> playerSleep;
    Ref<ParticleSystem> rightSleep;

    void PlayCuteSoul() { cuteSoul->Play(); }
    void PlayerSleep() { playerSleep->Play(); }
    void LeftSleep() { leftSleep->Play(); }
    void RightSleep() { rightSleep->Play(); }

private:
    void Awake() override { current = this; }
};

}  // namespace MiniGames::CupMix
