#pragma once

#include "game/minigames/common/mini_game.h"

// At an evening class, the woman at the next desk slips the player a note behind his girlfriend's back. He
// has to answer it kindly, and then kiss her after class.
namespace MiniGames::ClassRoom {

class GameplayController;

class LevelController : public MiniGameController {
public:
    enum class LevelStates { Start = 0, Gameplay = 1, SceneGo = 2, Win = 3, Fail = 4, WaitForNext = 5 };

    static inline Ref<LevelController> instance;

    Ref<GameplayController> gameplayController;
    Event<LevelStates> onLevelStateChanged;

    LevelStates levelState() const { return state; }
    void SetLevelState(LevelStates newState);

    // These report the result once its ending has been seen.
    Routine WaitForEnd();
    Routine WaitForLose();

private:
    void Awake() override { instance = this; }
    void Start() override;
    void OnTouchDown() override;
    void OnTouchUp() override {}
    void OnDrag() override {}

    // Whether the level has been up for long enough to take its first touch.
    bool wait = false;
    LevelStates state = LevelStates::Start;
};

}  // namespace MiniGames::ClassRoom
