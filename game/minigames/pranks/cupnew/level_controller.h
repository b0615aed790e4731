#pragma once

#include "game/minigames/common/mini_game.h"

// A prototype: holding a finger down reaches for a glass while the wife's gaze wanders. Nothing ends it.
namespace MiniGames::CupNew {

class Characters;
class TargetPoser;

enum class LevelState { Ready = 0, GamePlay = 1, Win = 2, Lose = 3 };

class LevelController : public Behaviour {
public:
    static inline Ref<LevelController> current;

    Ref<Characters> characters;
    Ref<TargetPoser> targetPoser;
    Event<LevelState> OnLevelStateChanged;

    LevelState State() const { return state; }
    // Stores and announces the state, without the controller's own reaction.
    void SetState(LevelState newState);
    void UpdateLevelState(LevelState newState);

private:
    void Start() override;
    void OnDestroy() override;

    LevelState state = LevelState::Ready;
};

}  // namespace MiniGames::CupNew
