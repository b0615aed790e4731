#pragma once

#include "game/minigames/common/level_states.h"
#include "game/minigames/common/tap_controller.h"

// At an evening class, the woman at the next desk slips the player a note behind his girlfriend's back. He
// has to answer it kindly, and then kiss her after class.
namespace MiniGames::ClassRoom {

class GameplayController;

enum class LevelStates { Start = 0, Gameplay = 1, SceneGo = 2, Win = 3, Fail = 4, WaitForNext = 5 };

class LevelController : public LevelWithStates<LevelStates, TapController> {
public:
    static inline Ref<LevelController> instance;

    Ref<GameplayController> gameplayController;

    // These report the result once its ending has been seen.
    Routine WaitForEnd();
    Routine WaitForLose();

private:
    void Awake() override { instance = this; }
    void Start() override;
    void OnTouchDown() override;

    // Whether the level has been up for long enough to take its first touch.
    bool wait = false;
};

}  // namespace MiniGames::ClassRoom
