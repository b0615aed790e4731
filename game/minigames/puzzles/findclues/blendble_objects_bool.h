#pragma once

#include "game/minigames/common/mini_game.h"

namespace MiniGames::FindClues {

// Sits on a soft object, beside a mesh collider and a skinned mesh whose blend shape 0 is the open shape.
class BlendbleObjectsBool : public Behaviour {
public:
    // True while it is open.
    bool isOpening = false;
};

}  // namespace MiniGames::FindClues
