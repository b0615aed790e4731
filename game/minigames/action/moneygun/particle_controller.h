#pragma once

#include "game/minigames/common/mini_game.h"

namespace MiniGames::MoneyGun {

// Sits beside the stream of banknotes, and tells each man of those that strike him.
class ParticleController : public Behaviour {
private:
    void Awake() override;
};

}  // namespace MiniGames::MoneyGun
