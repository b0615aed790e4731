#pragma once

#include "engine/particles/particle_system.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::CupNew {

// The drops that fall into the glass while the player's hand is over it.
class FxController : public Behaviour {
public:
    static inline Ref<FxController> current;

    Ref<ParticleSystem> waterDrop;

    void PlayWaterDrop() { waterDrop->Play(); }
    void StopWaterDrop() { waterDrop->Stop(); }

private:
    void Awake() override { current = this; }
};

}  // namespace MiniGames::CupNew
