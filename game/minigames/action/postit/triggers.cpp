/*
 * Turns the player's passage through the level's zones into calls on the timing, level and
 * tutorial controllers. The tap zone opens and closes the window for a press on
 * TapTimingController, and does so only while the level is in its Run state. The jump zone grants
 * the right to jump on entry, and treats an exit without a jump as a defeat.
 */
#include "game/minigames/action/postit/triggers.h"

#include "engine/physics/collider.h"
#include "game/minigames/action/postit/effects.h"
#include "game/minigames/action/postit/level_controller.h"
#include "game/minigames/action/postit/ragdoll_conntroller.h"
#include "game/minigames/action/postit/tap_timing_controller.h"
#include "game/shell/tutorial/tutorial.h"

namespace MiniGames::PostIt {
namespace {

bool IsPlayer(const Collider& collider) {
    return collider.GetObject().tag == "Player";
}

bool IsRunning() {
    return LevelController::current->State() == LevelState::Run;
}

}  // namespace

void JumpTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    JumpBoostText::current->Close();
    ParticleEffectController::current->StopSpeedFx();
    ParticleEffectController::current->StopJumpFx();
    TapTimingController::current->canJump = true;
}

void JumpTrigger::OnTriggerExit(Collider& other) {
    // Once isJump is set, leaving the zone is the jump itself, so neither the defeat nor the
    // withdrawal of canJump applies.
    if (!IsPlayer(other) || isJump) return;
    TapTimingController::current->canJump = false;
    RagdollConntroller::current->OpenRagdoll();
    LevelController::current->UpdateLevelState(LevelState::Lose);
}

void TapTrigger::OnTriggerEnter(Collider& other) {
    // Outside the Run state the bar's zones are ignored, so a decided level gets no more clicks.
    if (!IsPlayer(other) || !IsRunning()) return;
    TapTimingController::current->OnClickTrigger();
    TapTimingController::current->clickable = true;
}

void TapTrigger::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other) || !IsRunning()) return;
    TapTimingController::current->OnClickExit();
    TapTimingController::current->clickable = false;
}

void PlayTutorial::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) Tutorial::current->PlayTap();
}

}  // namespace MiniGames::PostIt
