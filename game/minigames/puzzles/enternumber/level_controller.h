#pragma once

#include "game/minigames/common/staging.h"

// Typing the three digits of a price tag on a keypad of four keys wins. A wrong entry only clears the
// display.
namespace MiniGames::EnterNumber {

class LevelController : public MiniGameController {
public:
    enum class LevelStates { Start = 0, Gameplay = 1, Win = 2, Fail = 3, WaitForNext = 4 };

    static constexpr float kKeypadScale = 0.1151367f;
    static inline Ref<LevelController> instance;

    LevelStates levelState() const { return state; }
    void SetLevelState(LevelStates newState);

    Event<LevelStates> onLevelStateChanged;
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
    void OnTouchUp() override {}
    void OnDrag() override {}

    void WaitForStart();

    LevelStates state = LevelStates::Start;
};

}  // namespace MiniGames::EnterNumber
