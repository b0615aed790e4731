#pragma once

#include "game/minigames/common/mini_game.h"

namespace MiniGames::Amaze {

// Events for a scene to raise and to listen to. The rules do not depend on them.
class GameEvents : public Behaviour {
public:
    static inline Ref<GameEvents> current;

    Event<> TurnTrigger;
    Event<> Grab;
    Event<> Give;

    void TurnTriggerEnter() { TurnTrigger.Raise(); }
    void GrabEnter() { Grab.Raise(); }
    void GiveEnter() { Give.Raise(); }

private:
    void Awake() override { current = this; }
};

}  // namespace MiniGames::Amaze
