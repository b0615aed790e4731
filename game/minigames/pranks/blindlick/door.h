#pragma once

#include "engine/physics/listeners.h"
#include "game/minigames/common/mini_game.h"

// The door that opens for the player when she walks out.
namespace MiniGames::BlindLick {

class GameEvents : public Behaviour {
public:
    Event<> doorEnter;

    void DoorTriggerEnter() { doorEnter.Raise(); }
};

// Sits on a trigger collider on the way to the door.
class Trigger : public Behaviour, public TriggerListener {
public:
    Ref<GameEvents> gameEvents;

    void OnTriggerEnter(Collider& other) override;
};

class Door : public Behaviour {
public:
    Ref<GameEvents> gameEvents;
    // The leaf, and an object that is turned as the open leaf is.
    Ref<Object> door;
    Ref<Object> openPos;

    void Initilize();
    void DoorEnter();
};

}  // namespace MiniGames::BlindLick
