/*
 * Reads each touch against the current level state: pressing runs and may boost, letting go slows
 * down or jumps, and a press in the air sticks the note. The zone flags say when a boost or a jump
 * is open, and private flags let the jump and the note happen once. After the jump the other
 * controllers follow the level state.
 */
#include "game/minigames/action/postit/tap_timing_controller.h"

#include <utility>

#include "game/minigames/action/postit/animation_controller.h"
#include "game/minigames/action/postit/effects.h"
#include "game/minigames/action/postit/player_move_controller.h"
#include "game/shell/tutorial/tutorial.h"

namespace MiniGames::PostIt {
namespace {

bool IsIn(LevelState state) {
    return LevelController::current->State() == state;
}

Animator& Runner() {
    return *AnimationController::current->animator;
}

}  // namespace

void TapTimingController::OnTouchDown() {
    // Each test reads the state afresh, so the first touch sets Run here and goes on through the
    // Run steps below in the same call.
    if (IsIn(LevelState::Ready)) LevelController::current->UpdateLevelState(LevelState::Run);
    if (IsIn(LevelState::Run) && cart->speed <= kTopSpeed) {
        Runner().SetTrigger(AnimationController::runHash);
        TweenSpeed(kTopSpeed);
    }
    if (std::exchange(tutorialCheck, false)) {
        Report(GameState::GamePlay);
        LevelController::current->UpdateLevelState(LevelState::Run);
    }
    if (IsIn(LevelState::Run) && clickable) Boost();
    if (IsIn(LevelState::Jumping) && canClick && clickCheck2) StickNote();
    // The hint shares its id with the slow-down, so this also ends one still under way, which
    // would otherwise pull the speed down against the press.
    Tutorial::current->Kill();
}

void TapTimingController::OnTouchUp() {
    if (!IsIn(LevelState::Run)) return;
    if (!Tweens::IsRunning(kSharedTweenId)) {
        TweenSpeed(0).Id(kSharedTweenId).OnComplete(*this, [] {
            Runner().SetTrigger(AnimationController::idleHash);
        });
    }
    // Outside the jump zone, letting go only slows her down.
    if (clickCheck && canJump) Jump();
}

Tween TapTimingController::TweenSpeed(float end) {
    const auto drive = [this](float now) {
        // The blend is the share of top speed, so a speed of 2 gives 0.5.
        cart->speed = now;
        Runner().SetFloat(AnimationController::blendHash, now / kTopSpeed);
    };
    return TweenField(*this, speed, end, 0.3f, drive).Ease(Ease::InSine);
}

void TapTimingController::Boost() {
    ClickAreaColor::current->Flash();
    // A second press gives no boost until this is set again.
    clickable = false;
    AnimationController::current->blendValue += 0.666f;
    ParticleEffectController::current->PlaySpeedFx();
    Vibrate(VibrationType::SuSuccess);
}

void TapTimingController::Jump() {
    jumpTrigger->isJump = true;
    Tutorial::current->Disappear();
    OpenAirTapSoon();
    // She is already taking off when this returns, because JumpPower becomes Jumping during the
    // announcement.
    LevelController::current->UpdateLevelState(LevelState::JumpPower);
    clickCheck = false;
    canJump = false;
}

void TapTimingController::OpenAirTapSoon() {
    // A tap sooner than this is ignored, so a quick touch right after the jump cannot stick the
    // note.
    After(0.3f, [this] { canClick = true; });
}

void TapTimingController::StickNote() {
    PlayerMoveController::current->win = true;
    EmojiController::current->PlayRandom();
    AnimationController::current->StartRoutine(AnimationController::current->PlayPost());
    Vibrate(VibrationType::Heavy);
    clickCheck2 = false;
}

}  // namespace MiniGames::PostIt
