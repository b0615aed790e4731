#pragma once

#include "game/minigames/common/mini_game.h"

namespace MiniGames::EscalatorPrank {

// Tells who has come within the player's reach or has left it. The "enemy" is the couple's man.
class GameEvents : public Behaviour {
public:
    static inline Ref<GameEvents> current;

    Event<> TouchTriggerEnterEnemy;
    Event<> TouchTriggerExitEnemy;
    Event<> TouchTriggerEnterTarget;
    Event<> TouchTriggerExitTarget;
    Event<> TouchTriggerEnterVip;
    Event<> TouchTriggerExitVip;
    Event<> EnemyGetDown;
    Event<> Fail;

    void TriggerEnterEnemy() { TouchTriggerEnterEnemy.Raise(); }
    void TriggerExitEnemy() { TouchTriggerExitEnemy.Raise(); }
    void TriggerEnterTarget() { TouchTriggerEnterTarget.Raise(); }
    void TriggerExitTarget() { TouchTriggerExitTarget.Raise(); }
    void TriggerEnterVip() { TouchTriggerEnterVip.Raise(); }
    void TriggerExitVip() { TouchTriggerExitVip.Raise(); }
    void EnemyGetDownEnter() { EnemyGetDown.Raise(); }
    void FailEnter() { Fail.Raise(); }

private:
    void Awake() override { current = this; }
};

}  // namespace MiniGames::EscalatorPrank
