#pragma once

#include "game/minigames/common/tap_controller.h"
#include "game/minigames/puzzles/chestopen/key_controller.h"

// A man hides in one of several chests, and there are three keys to find him with. The chests take the taps
// and decide.
namespace MiniGames::ChestOpen {

class LevelController : public TapController {
public:
    enum class LevelStates { Start = 0, Gameplay = 1, Win = 2, Fail = 3 };

    static constexpr int kTries = 3;
    static inline Ref<LevelController> instance;

    LevelStates levelState() const { return state; }
    void SetLevelState(LevelStates newState) { state = newState; }

    Routine WaitForStart();
    Routine WaitForWin();
    Routine WaitForLose();

    // At least kTries, used in this order.
    std::vector<Ref<KeyController>> keys;
    // How many have been used.
    int keyCount = 0;
    // Cleared while a chest is being unlocked.
    bool checkTap = true;

private:
    void Awake() override { instance = this; }
    void OnTouchDown() override;

    LevelStates state = LevelStates::Start;
};

}  // namespace MiniGames::ChestOpen
