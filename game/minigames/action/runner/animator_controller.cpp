/*
 * Drives the heroine's animator from the star events, which carry the new count on a gain but the
 * old one on a loss.
 */
#include "game/minigames/action/runner/animator_controller.h"

#include "game/minigames/action/runner/game_events.h"

namespace MiniGames::Runner {

void AnimatorController::Start() {
    MiniGameController::Start();
    GameEvents::instance->onChangeTrigger.Add(*this, &AnimatorController::OnStarGained);
    GameEvents::instance->onBackChangeTrigger.Add(*this, &AnimatorController::OnStarLost);
}

Routine AnimatorController::BeginRunning() {
    co_await NextFrame();
    animator->SetBool("Run", true);
}

void AnimatorController::OnStarGained(int stars) {
    Twirl();
    if (stars == 3) animator->SetTrigger("SexyRun");
    if (stars == 2) animator->SetTrigger("NormalRun");
}

void AnimatorController::OnStarLost(int starsBefore) {
    Twirl();
    // The count is the one before the loss: 3 means that she drops to two stars, 2 that she drops
    // to one.
    if (starsBefore == 3) animator->SetTrigger("BackToNormal");
    if (starsBefore == 2) animator->SetTrigger("BackToSad");
}

void AnimatorController::Twirl() {
    Object& model = animator->GetObject();
    // Starts each twirl from the same pose, so that one which cuts into another does not leave her
    // askew.
    model.SetLocalRotation(kNoRotation);
    TweenLocalRotate(model, {0, 360, 0}, 0.5f, RotateMode::Beyond360);
}

}  // namespace MiniGames::Runner
