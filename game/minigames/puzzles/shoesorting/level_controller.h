#pragma once

#include "game/minigames/common/mini_game.h"

// Things are tapped out of a pile into two boxes. A pair is carried off, and any other two go back. The level
// is won when the pile is gone, and cannot be lost.
namespace MiniGames::ShoeSorting {

class LevelController : public MiniGameController {
public:
    enum class LevelStates { Start = 0, Gameplay = 1 };

    static inline Ref<LevelController> instance;

    LevelStates levelState() const { return state; }
    void SetLevelState(LevelStates newState);

    Event<LevelStates> onLevelStateChanged;

private:
    void Awake() override;
    void OnTouchDown() override;
    void OnTouchUp() override {}
    void OnDrag() override {}

    LevelStates state = LevelStates::Start;
};

}  // namespace MiniGames::ShoeSorting
