#pragma once

#include "game/minigames/common/level_states.h"
#include "game/minigames/common/staging.h"
#include "game/minigames/common/tap_controller.h"

// Typing the three digits of a price tag on a keypad of four keys wins. A wrong entry only clears the
// display.
namespace MiniGames::EnterNumber {

enum class LevelStates { Start = 0, Gameplay = 1, Win = 2, Fail = 3, WaitForNext = 4 };

class LevelController : public LevelWithStates<LevelStates, TapController> {
public:
    static constexpr float kKeypadScale = 0.1151367f;
    static inline Ref<LevelController> instance;

    // What introduces the level, and shrinks away when play starts.
    ObjectList posButtos;
    // The keypad, which then grows to kKeypadScale.
    Ref<Object> pos;
    // The outfits, of which one is switched on.
    ObjectList dress;

private:
    void Awake() override { instance = this; }
    void Start() override;
    void OnTouchDown() override;

    void WaitForStart();
};

}  // namespace MiniGames::EnterNumber
