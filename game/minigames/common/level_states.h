#pragma once

// Bases for a level's controller that owns a state of its own, which starts at the enum's zero. One that
// leaves the touches to another component has Behaviour as its `Base`.

#include "game/minigames/common/mini_game.h"

namespace MiniGames {

template <class LevelState, class Base = MiniGameController>
class StatefulLevel : public Base {
public:
    Event<LevelState> OnLevelStateChanged;

    LevelState State() const { return state; }

    // Stores and announces the state, without the controller's own reaction.
    void SetState(LevelState newState) {
        state = newState;
        OnLevelStateChanged.Raise(newState);
    }

protected:
    // Writing it announces nothing.
    LevelState state{};
};

// Announces each change before it reacts to it.
template <class LevelState, class Base = MiniGameController>
class StagedLevel : public StatefulLevel<LevelState, Base> {
public:
    void UpdateLevelState(LevelState newState) {
        this->SetState(newState);
        React(this->state);
    }

protected:
    // Gets the stored state, which a listener may have moved on already.
    virtual void React(LevelState reached) = 0;
};

// StatefulLevel, in the words of the mini-games whose enum is called LevelStates.
template <class States, class Base = MiniGameController>
class LevelWithStates : public Base {
public:
    using LevelStates = States;

    Event<States> onLevelStateChanged;

    States levelState() const { return state; }

    void SetLevelState(States newState) {
        state = newState;
        onLevelStateChanged.Raise(newState);
    }

protected:
    // Writing it announces nothing.
    States state{};
};

}  // namespace MiniGames
