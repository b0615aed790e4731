#pragma once

#include "game/minigames/common/level_states.h"
#include "game/minigames/common/tap_controller.h"

// Things are tapped out of a pile into two boxes. A pair is carried off, and any other two go back. The level
// is won when the pile is gone, and cannot be lost.
namespace MiniGames::ShoeSorting {

enum class LevelStates { Start = 0, Gameplay = 1 };

class LevelController : public LevelWithStates<LevelStates, TapController> {
public:
    static inline Ref<LevelController> instance;

private:
    void Awake() override;
    void OnTouchDown() override;
};

}  // namespace MiniGames::ShoeSorting
