#pragma once

#include "game/minigames/common/mini_game.h"
#include "game/minigames/common/tap_controller.h"

// A prototype without an ending. Each touch is a hop over a turning bar.
namespace MiniGames::JumpOverSweeper {

class Player : public TapController {
public:
    // Stands at world height 0.
    Ref<Object> playerTransform;

private:
    void OnTouchDown() override;
};

// Marks a rival.
class BotPlayer : public Behaviour {};

}  // namespace MiniGames::JumpOverSweeper
