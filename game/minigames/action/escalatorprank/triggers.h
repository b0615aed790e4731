#pragma once

#include "engine/physics/listeners.h"
#include "game/minigames/common/mini_game.h"
#include "game/shell/tutorial/tutorial_once.h"

namespace MiniGames::EscalatorPrank {

// The player's reach. It knows the passers-by by their tags: "Enemy", "Target" and "Vip".
class TouchTrigger : public Behaviour, public TriggerListener {
public:
    Ref<TutorialOnce> tutorial;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// Where the couple steps off.
class GetDownTrigger : public Behaviour, public TriggerListener {
    void OnTriggerEnter(Collider& other) override;
};

// Fails the level when it meets a collider that is tagged "End".
class EndT : public Behaviour, public TriggerListener {
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace MiniGames::EscalatorPrank
