#pragma once

#include "game/minigames/common/level_states.h"

// A prototype: holding a finger down reaches for a glass while the wife's gaze wanders. Nothing ends it.
namespace MiniGames::CupNew {

class Characters;
class TargetPoser;

enum class LevelState { Ready = 0, GamePlay = 1, Win = 2, Lose = 3 };

class LevelController : public StagedLevel<LevelState, Behaviour> {
public:
    static inline Ref<LevelController> current;

    Ref<Characters> characters;
    Ref<TargetPoser> targetPoser;

private:
    void Start() override;
    void OnDestroy() override;
    void React(LevelState reached) override;
};

}  // namespace MiniGames::CupNew
