#pragma once

#include "game/minigames/common/staging.h"

namespace MiniGames::ChestOpen {

// Picks the chest that the man hides in.
class RandomManChooser : public Behaviour {
public:
    // One in each chest, all switched off.
    ObjectList mans;

private:
    void Start() override { SwitchOnRandom(mans); }
};

}  // namespace MiniGames::ChestOpen
