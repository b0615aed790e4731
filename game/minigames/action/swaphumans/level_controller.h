#pragma once

#include "game/minigames/common/mini_game.h"
#include "game/minigames/common/tap_controller.h"

// A queue of men steps up one at a time, and a quick swipe sends each off to the left or to the right.
// The level is won when the queue is empty, and cannot be lost.
namespace MiniGames::SwapHumans {

class LevelController : public TapController {
public:
    enum class LevelStates { Start = 0, Gameplay = 1, Win = 2, Fail = 3 };

    static inline Ref<LevelController> instance;

    // The swipes made so far, which is also the next man's place in the queue.
    int isWin = 0;

    LevelStates levelState() const { return state; }
    void SetLevelState(LevelStates newState) { state = newState; }

private:
    void Awake() override { instance = this; }
    void OnTouchDown() override;

    LevelStates state = LevelStates::Start;
};

}  // namespace MiniGames::SwapHumans
