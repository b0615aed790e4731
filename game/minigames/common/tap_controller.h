#pragma once

#include "game/minigames/common/mini_game.h"

namespace MiniGames {

// A controller for whom a touch is only its going down: the finger's rise and its drag mean nothing.
class TapController : public MiniGameController {
protected:
    void OnTouchUp() override {}
    void OnDrag() override {}
};

}  // namespace MiniGames
