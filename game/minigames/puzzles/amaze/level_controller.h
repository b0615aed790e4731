#pragma once

#include "game/minigames/common/level_states.h"
#include "game/minigames/common/staging.h"

// Swipes run a woman from junction to junction of a maze: first to another's husband, then out with him.
namespace MiniGames::Amaze {

class Behaviours;
class GamePlay;

enum class LevelState { Ready = 0, GamePlay = 1, PickUp = 2, Win = 3 };

class LevelController : public StatefulLevel<LevelState, Behaviour> {
public:
    static inline Ref<LevelController> current;

    Ref<GamePlay> gamePlay;
    Ref<Behaviours> behaviour;
    // The two mazes, both switched off.
    ObjectList envos;

    // Stores and announces the state, and a Win ends the level.
    void UpdateLevelState(LevelState newState);

private:
    void Start() override;
    Routine WinState();
};

}  // namespace MiniGames::Amaze
