#pragma once

#include "game/minigames/common/mini_game.h"

namespace MiniGames::ChestOpen {

// A key, whose shaft lies along its z axis.
class KeyController : public Behaviour {
public:
    // Lines up with a lock, slides in, and turns there and back: 1.5 s in all.
    void GoKey(const Object& goPos);
};

}  // namespace MiniGames::ChestOpen
