#pragma once

#include "game/minigames/common/mini_game.h"

namespace MiniGames::Runner {

// Passes what the heroine runs into on to the parts of the level that answer it.
class GameEvents : public Behaviour {
public:
    static inline Ref<GameEvents> instance;

    Event<int> onDoorWayTrigger;
    Event<Object&> onNodeTrigger;
    Event<int> onEnemyTrigger;
    // On every physics step for as long as she is within reach of that man.
    Event<Object&> onMaleTrigger;
    Event<int> onCollectTrigger;
    // A star was gained; carries the new count.
    Event<int> onChangeTrigger;
    // A star is being lost; carries the count before the loss.
    Event<int> onBackChangeTrigger;
    Event<int> onFailTrigger;
    Event<> onEndTrigger;

    void DoorWayTrigger(int door) { onDoorWayTrigger.Raise(door); }
    void NodeTrigger(Object& node) { onNodeTrigger.Raise(node); }
    void EnemyTrigger(int kind) { onEnemyTrigger.Raise(kind); }
    void MaleTrigger(Object& man) { onMaleTrigger.Raise(man); }
    void CollectTrigger(int kind) { onCollectTrigger.Raise(kind); }
    void ChangeTrigger(int stars) { onChangeTrigger.Raise(stars); }
    void BackChangeTrigger(int stars) { onBackChangeTrigger.Raise(stars); }
    void FailTrigger(int kind) { onFailTrigger.Raise(kind); }
    void EndTrigger() { onEndTrigger.Raise(); }

private:
    // Others subscribe as they wake.
    int ExecutionOrder() const override { return -10; }
    void Awake() override { instance = this; }
};

}  // namespace MiniGames::Runner
