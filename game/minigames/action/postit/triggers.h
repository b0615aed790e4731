#pragma once

#include "engine/physics/listeners.h"
#include "game/minigames/common/mini_game.h"

// The zones of the level. Each heeds only colliders that are tagged "Player".
namespace MiniGames::PostIt {

// Where a release jumps. Running out of it loses.
class JumpTrigger : public Behaviour, public TriggerListener {
public:
    static inline Ref<JumpTrigger> current;

    bool isJump = false;

private:
    void Awake() override { current = this; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// The part of the timing bar in which a press boosts.
class TapTrigger : public Behaviour, public TriggerListener {
public:
    static inline Ref<TapTrigger> current;

private:
    void Awake() override { current = this; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// Shows the tap hint.
class PlayTutorial : public Behaviour, public TriggerListener {
public:
    static inline Ref<PlayTutorial> current;

private:
    void Awake() override { current = this; }
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace MiniGames::PostIt
