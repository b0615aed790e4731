#pragma once

#include "game/minigames/common/mini_game.h"

namespace MiniGames::HandHold {

class GameEvents : public Behaviour {
public:
    static inline Ref<GameEvents> current;

    // The walk has reached the end of the track.
    Event<> Failtrigger;

    void TriggerEnter() { Failtrigger.Raise(); }

private:
    void Awake() override { current = this; }
};

}  // namespace MiniGames::HandHold
