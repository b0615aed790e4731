#pragma once

#include "game/minigames/common/level_states.h"

// The player walks down the aisle beside the groom. Holding a finger down takes his hand and fills a bar,
// which must be full before the walk ends; the bride looks round now and then, and must not see it.
namespace MiniGames::HandHold {

class Characters;
class MoveController;

enum class LevelState { Scene = 0, Ready = 1, GamePlay = 2, Win = 3, Lose = 4 };

// Owns the level's state. The touches go to Characters.
class LevelController : public StagedLevel<LevelState, Behaviour> {
public:
    static inline Ref<LevelController> current;

    Ref<Characters> characters;
    Ref<MoveController> moveController;

private:
    void Start() override;
    void OnDestroy() override;
    void React(LevelState reached) override;
};

}  // namespace MiniGames::HandHold
