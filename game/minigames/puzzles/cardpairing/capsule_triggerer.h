#pragma once

#include "engine/physics/listeners.h"
#include "game/minigames/puzzles/cardpairing/cp_game_manager.h"

namespace MiniGames::CardPairing {

// Sits on a person's tap collider.
class CapsuleTriggerer : public Behaviour, public PointerListener {
public:
    Ref<Person> person;

    void OnPointerDown() override { CPGameManager::current->Move(*person); }
};

}  // namespace MiniGames::CardPairing
