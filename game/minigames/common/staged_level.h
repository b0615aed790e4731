#pragma once

#include "game/minigames/common/mini_game.h"

namespace MiniGames {

// A level's controller that owns a state of its own, and announces each change before it reacts to it.
// One that leaves the touches to another component has Behaviour as its base.
template <class LevelState, class Base = MiniGameController>
class StagedLevel : public Base {
public:
    Event<LevelState> OnLevelStateChanged;

    LevelState State() const { return state; }

    // Stores and announces the state, without the controller's own reaction.
    void SetState(LevelState newState) {
        state = newState;
        OnLevelStateChanged.Raise(newState);
    }

    void UpdateLevelState(LevelState newState) {
        SetState(newState);
        React(state);
    }

protected:
    // Gets the stored state, which a listener may have moved on already.
    virtual void React(LevelState reached) = 0;

private:
    LevelState state{};
};

}  // namespace MiniGames
