#pragma once

#include "engine/particles/particle_system.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::HandHold {

// The hearts that rise from the stolen hand.
class FxController : public Behaviour {
public:
    static inline Ref<FxController> current;

    Ref<ParticleSystem> hearts;

    void PlayHearts() { hearts->Play(); }
    void StopHearts() { hearts->Stop(); }

private:
    void Awake() override { current = this; }
};

}  // namespace MiniGames::HandHold
