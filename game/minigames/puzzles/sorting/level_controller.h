#pragma once

#include "game/minigames/common/level_states.h"
#include "game/shell/core/mono_singleton.h"

// A prototype without an ending: items are dragged to the sort areas that bear their names.
namespace MiniGames::Sorting {

enum class LevelState { Ready = 0, Drag = 1, Release = 2, Win = 3, Lose = 4 };

// Outlives its scene, and announces its state in every frame.
class LevelController : public StatefulLevel<LevelState, MonoSingleton<LevelController>> {
public:
    // Announces the new state, and then the stored one, which a listener may have moved on.
    void UpdateLevelState(LevelState newState);

private:
    void Start() override { state = LevelState::Ready; }
    void Update() override { OnLevelStateChanged.Raise(state); }
};

}  // namespace MiniGames::Sorting
