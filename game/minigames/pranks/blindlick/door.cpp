/*
 * Swings the door open over 0.3 seconds when a collider tagged Player enters the trigger, by way
 * of an event that Initilize subscribes to.
 */
#include "game/minigames/pranks/blindlick/door.h"

#include "engine/physics/collider.h"

namespace MiniGames::BlindLick {

void Trigger::OnTriggerEnter(Collider& other) {
    if (other.GetObject().tag == "Player") gameEvents->DoorTriggerEnter();
}

void Door::Initilize() {
    gameEvents->doorEnter.Add(*this, &Door::DoorEnter);
}

void Door::DoorEnter() {
    TweenRotateTo(*door, openPos->Rotation(), 0.3f).Ease(Ease::OutSine);
}

}  // namespace MiniGames::BlindLick
