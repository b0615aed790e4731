#pragma once

#include "game/minigames/common/mini_game.h"
#include "game/shell/flow/mono_singleton.h"

// A prototype without an ending: items are dragged to the sort areas that bear their names.
namespace MiniGames::Sorting {

enum class LevelState { Ready = 0, Drag = 1, Release = 2, Win = 3, Lose = 4 };

// Outlives its scene, and announces its state in every frame.
class LevelController : public MonoSingleton<LevelController> {
public:
    Event<LevelState> OnLevelStateChanged;

    LevelState State() const { return state; }
    void SetState(LevelState newState);
    // Announces the new state, and then the stored one, which a listener may have moved on.
    void UpdateLevelState(LevelState newState);

private:
    void Start() override { state = LevelState::Ready; }
    void Update() override { OnLevelStateChanged.Raise(state); }

    LevelState state = LevelState::Ready;
};

}  // namespace MiniGames::Sorting
