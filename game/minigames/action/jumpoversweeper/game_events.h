#pragma once

#include "game/minigames/common/mini_game.h"

namespace MiniGames::JumpOverSweeper {

// Tells of contacts with the sweeper. No rule hangs on them.
class GameEvents : public Behaviour {
public:
    static inline Ref<GameEvents> current;

    Event<> onSweeperTriggerEnter;
    Event<> onSweeperTriggerExit;

    void SweeperTriggerEnter() { onSweeperTriggerEnter.Raise(); }
    void SweeperTriggerExit() { onSweeperTriggerExit.Raise(); }

private:
    void Awake() override { current = this; }
};

}  // namespace MiniGames::JumpOverSweeper
