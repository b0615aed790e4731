/*
 * Sorts the heroine's contacts by object name and raises the matching game event. Most names must
 * match exactly, while "END" and "Male" may stand anywhere in the name. One-time things are
 * switched off after their event, so that they cannot fire again.
 */
#include "game/minigames/action/runner/player_collison_controller.h"

#include "engine/particles/particle_system.h"
#include "game/minigames/action/runner/game_events.h"

namespace MiniGames::Runner {

void PlayerCollisonController::OnTriggerEnter(Collider& other) {
    GameEvents& events = *GameEvents::instance;
    Object& object = other.GetObject();
    const std::string& name = object.name;
    if (name == "PathDoor1" || name == "PathDoor2") {
        events.DoorWayTrigger(name == "PathDoor1" ? 1 : 2);
        other.SetEnabled(false);
    } else if (name == "Enemy1") {
        events.EnemyTrigger(1);
        object.SetActive(false);
    } else if (name == "Collect1") {
        events.CollectTrigger(1);
        object.SetActive(false);
    } else if (name == "ParticleCollect") {
        object.Get<ParticleSystem>().Play();
        // Only the collider goes off; deactivating the object would also cut short the particles
        // that it has just started.
        other.SetEnabled(false);
    } else if (name == "Node") {
        events.NodeTrigger(object);
    } else if (name == "Fail") {
        follower->speed = 0;
        events.FailTrigger(1);
    } else if (name.find("END") != std::string::npos) {
        events.EndTrigger();
        other.SetEnabled(false);
    }
}

// Men are reported for as long as contact lasts, not just on entry, as her stars may change
// meanwhile.
void PlayerCollisonController::OnTriggerStay(Collider& other) {
    Object& object = other.GetObject();
    if (object.name.find("Male") != std::string::npos) GameEvents::instance->MaleTrigger(object);
}

}  // namespace MiniGames::Runner
