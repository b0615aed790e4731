#pragma once

#include "game/shell/input/mini_game_controller.h"

namespace MiniGames::Test {

// Stands in for a mini-game in the test scene, whose buttons try out the shell.
class Test : public MiniGameController {
public:
    void CompleteButton();
    void FailButton();
    void Vibrate();

private:
    void OnTouchDown() override {}
    void OnTouchUp() override {}
    void OnDrag() override {}
};

}  // namespace MiniGames::Test
