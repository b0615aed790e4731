#pragma once

#include "game/minigames/common/mini_game.h"

// A prototype without an ending. Each touch is a hop over a turning bar.
namespace MiniGames::JumpOverSweeper {

class Player : public MiniGameController {
public:
    // Stands at world height 0.
    Ref<Object> playerTransform;

private:
    void OnTouchDown() override;
    void OnTouchUp() override {}
    void OnDrag() override {}
};

// Marks a rival.
class BotPlayer : public Behaviour {};

}  // namespace MiniGames::JumpOverSweeper
