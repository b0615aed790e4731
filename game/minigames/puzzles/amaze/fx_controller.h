#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::Amaze {

class FxController : public Behaviour {
public:
    static inline Ref<FxController> current;

    // Where the husband is picked up, in the first environment and in the second.
    Ref<ParticleSystem> conf1;
    Ref<ParticleSystem> conf2;
    // At the exit of each.
    std::vector<Ref<ParticleSystem>> confs;
    std::vector<Ref<ParticleSystem>> confs2;

    void PlayHusbandWin() { conf1->Play(); }
    void PlayHusbandWin2() { conf2->Play(); }

private:
    void Awake() override { current = this; }
};

}  // namespace MiniGames::Amaze
