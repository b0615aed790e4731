#pragma once

#include "game/minigames/common/mini_game.h"

namespace MiniGames::HeadSorting {

// Sits on an object that serves as a tween id, and takes those tweens with it.
class IdTargetObject : public Behaviour {
    void OnDestroy() override { Tweens::Kill(GetObject()); }
};

}  // namespace MiniGames::HeadSorting
