#pragma once

#include "game/minigames/common/mini_game.h"

namespace MiniGames::Omuz {

// Tells of each kind of couple as it comes within the player's reach and leaves it.
class GameEvents : public Behaviour {
public:
    static inline Ref<GameEvents> current;

    Event<> targetEnter, targetExit;
    Event<> wrongEnter, wrongExit;
    Event<> vipEnter, vipExit;

    void TargetEnter() { targetEnter.Raise(); }
    void TargetExit() { targetExit.Raise(); }
    void WrongEnter() { wrongEnter.Raise(); }
    void WrongExit() { wrongExit.Raise(); }
    void VipEnter() { vipEnter.Raise(); }
    void VipExit() { vipExit.Raise(); }

private:
    void Awake() override { current = this; }
};

}  // namespace MiniGames::Omuz
