#pragma once

#include "engine/physics/listeners.h"
#include "game/minigames/pranks/handhold/game_events.h"

namespace MiniGames::HandHold {

// Sits on a trigger collider at the end of the track.
class Trigger : public Behaviour, public TriggerListener {
private:
    void OnTriggerEnter(Collider& /*other*/) override { GameEvents::current->TriggerEnter(); }
};

}  // namespace MiniGames::HandHold
