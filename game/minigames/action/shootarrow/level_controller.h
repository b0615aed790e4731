#pragma once

#include "game/minigames/common/mini_game.h"
#include "game/minigames/common/tap_controller.h"

// A drag aims the archer's bow and letting go shoots. Each man who is hit falls in love, and the level is won
// when they all have.
namespace MiniGames::ShootArrow {

// The wins so far, which pick the number of couples.
inline constexpr StoredCounter kHowMuchBow{"howMuchBow"};

class LevelController : public TapController {
public:
    enum class LevelStates { Start = 0, Gameplay = 1, Complete = 2 };

    static inline Ref<LevelController> instance;

    LevelStates levelState() const { return state; }
    void SetLevelState(LevelStates newState) { state = newState; }

    // Ends the level if that many hits leave no couple out.
    void WinCheck(int hits);

private:
    void Awake() override { instance = this; }
    void Start() override;
    void OnTouchDown() override;

    LevelStates state = LevelStates::Start;
    // Whether the level has been open long enough for a touch to start it.
    bool wait = false;
};

}  // namespace MiniGames::ShootArrow
