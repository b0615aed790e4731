#pragma once

#include "game/minigames/common/staging.h"

// Swipes run a woman from junction to junction of a maze: first to another's husband, then out with him.
namespace MiniGames::Amaze {

class Behaviours;
class GamePlay;

enum class LevelState { Ready = 0, GamePlay = 1, PickUp = 2, Win = 3 };

class LevelController : public Behaviour {
public:
    static inline Ref<LevelController> current;

    Ref<GamePlay> gamePlay;
    Ref<Behaviours> behaviour;
    // The two mazes, both switched off.
    ObjectList envos;
    Event<LevelState> OnLevelStateChanged;

    LevelState State() const { return state; }
    // Stores and announces the state.
    void SetState(LevelState newState);
    // The same, and a Win ends the level.
    void UpdateLevelState(LevelState newState);

private:
    void Start() override;
    Routine WinState();

    LevelState state = LevelState::Ready;
};

}  // namespace MiniGames::Amaze
