/*
 * Alternates between two states, one step per frame: counting lasts as long as the jingle, looking
 * as long as the timer.
 */
#include "game/minigames/action/redlightgreenlight/robot.h"

namespace MiniGames::RedLightGreenLight {

void Robot::Update() {
    currentState == RobotStates::Counting ? Count() : Inspect();
}

void Robot::Count() {
    if (jingleSource->IsPlaying()) return;
    robotAnimator->SetTrigger("Look");
    currentState = RobotStates::Inspecting;
}

void Robot::Inspect() {
    if (currentInspectionTime > 0) {
        currentInspectionTime -= Time::Delta();
        // The player is tested first because the reference is null after a catch, while the look
        // goes on.
        if (player && player->IsMoving()) player->GetObject().Destroy();
        return;
    }
    currentInspectionTime = startInspectionTime;
    robotAnimator->SetTrigger("Look");
    jingleSource->Play();
    currentState = RobotStates::Counting;
}

}  // namespace MiniGames::RedLightGreenLight
