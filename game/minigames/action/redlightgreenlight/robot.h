#pragma once

#include "engine/audio/audio_source.h"
#include "game/minigames/action/redlightgreenlight/player_movement.h"

namespace MiniGames::RedLightGreenLight {

enum class RobotStates { Counting = 0, Inspecting = 1 };

// Counts for as long as its jingle plays, and then looks.
class Robot : public Behaviour {
public:
    // The seconds that one look lasts.
    float startInspectionTime = 0;
    // Its trigger "Look" turns the robot round, either way.
    Ref<Animator> robotAnimator;
    // Null once caught.
    Ref<PlayerMovement> player;
    Ref<AudioSource> jingleSource;

    RobotStates State() const { return currentState; }

private:
    void Start() override { currentInspectionTime = startInspectionTime; }
    void Update() override;
    void Count();
    void Inspect();

    float currentInspectionTime = 0;
    RobotStates currentState = RobotStates::Counting;
};

}  // namespace MiniGames::RedLightGreenLight
