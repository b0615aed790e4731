#pragma once

#include "engine/physics/listeners.h"
#include "game/minigames/action/jumpoversweeper/game_events.h"

namespace MiniGames::JumpOverSweeper {

// Sits on a trigger of the sweeper, and reports whatever enters or leaves it.
class TriggerArea : public Behaviour, public TriggerListener {
private:
    void OnTriggerEnter(Collider& /*other*/) override { GameEvents::current->SweeperTriggerEnter(); }
    void OnTriggerExit(Collider& /*other*/) override { GameEvents::current->SweeperTriggerExit(); }
};

}  // namespace MiniGames::JumpOverSweeper
