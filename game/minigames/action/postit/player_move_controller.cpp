/*
 * Takes the runner from take-off to landing in timed steps, each begun by the one before: half a
 * second of bounce, 1.5 of rise and 1.5 of fall. The level state starts them, and `win`, read at
 * the landing, decides how they end, so a note stuck during the fall still counts.
 */
#include "game/minigames/action/postit/player_move_controller.h"

#include <utility>

#include "game/minigames/action/postit/effects.h"
#include "game/minigames/action/postit/ragdoll_conntroller.h"
#include "game/shell/tutorial/tutorial.h"

namespace MiniGames::PostIt {
namespace {

constexpr float kBounceSeconds = 0.5f;
constexpr float kFlightSeconds = 1.5f;
constexpr float kAimWeight = 0.362f;

}  // namespace

void PlayerMoveController::Start() {
    LevelController::current->OnLevelStateChanged.Add(*this, &PlayerMoveController::OnLevelStateChanged);
}

void PlayerMoveController::OnLevelStateChanged(LevelState state) {
    // A state is announced more than once, so isGo, jump and ik let each reaction happen a single
    // time.
    if (state == LevelState::Run && !std::exchange(isGo, true)) Approach();
    if (state != LevelState::Jumping) return;
    // Also ends a slow-down begun by the finger's release, whose completion would trigger the idle
    // animation in mid-jump.
    Tweens::Kill(kSharedTweenId);
    if (jump && LevelController::current->State() == LevelState::Jumping) TakeOff();
    if (std::exchange(ik, false)) After(kBounceSeconds, [this] { aimIK->positionWeight = kAimWeight; });
}

// The touch that starts it also hides the hint, which ends it before it has moved anything.
void PlayerMoveController::Approach() {
    Sequence(*this)
        .Append(TweenMove(*player, Axis::X, pos.at(0)->Position().x, time).Ease(Ease::InSine))
        .Append(TweenMove(*player, pos.at(1)->Position(), 0.2f))
        .Append(TweenMove(*player, pos.at(2)->Position(), 0.3f))
        .Append(TweenMove(*player, pos.at(3)->Position(), 0.2f))
        .Append(TweenMove(*player, pos.at(4)->Position(), 0.5f))
        .Id(kSharedTweenId)
        .OnComplete(*this, [this] {
            // Reached only if nothing ends the chain before its last waypoint; she has then run on
            // without jumping.
            RagdollConntroller::current->OpenRagdoll();
            cameraController->ChangeCamera(kFallCamera);
            LevelController::current->UpdateLevelState(LevelState::Lose);
        });
}

void PlayerMoveController::TakeOff() {
    jump = false;
    Tranboline::current->Bounce();
    player->SetParent(*game);
    After(1, [] { Tutorial::current->PlayTap(); });
    jumpForcee = Random::Range(10.0f, 15.0f);
    cameraController->ChangeCamera(kRiseCamera);
    After(kBounceSeconds, [this] { Rise(); });
}

void PlayerMoveController::Rise() {
    // x and y are separate tweens because each has its own easing; their equal durations make them
    // end together.
    TweenMove(*player, Axis::X, pos.at(5)->Position().x, kFlightSeconds).Ease(Ease::InOutSine);
    TweenMove(*player, Axis::Y, jumpForcee, kFlightSeconds)
        .Relative()
        .Ease(JumpEase)
        .OnComplete(*this, [this] { Fall(); });
}

void PlayerMoveController::Fall() {
    aimIK->positionWeight = 0;
    cameraController->ChangeCamera(kFallCamera);
    Sequence(*this)
        .Append(TweenMove(*player, Axis::X, kFallDistance, kFlightSeconds).Relative().Ease(Ease::InOutSine))
        .Append(TweenRotate(*player, {0, 180, 0}, 0.3f));
    // Undoes the rise and adds the drop, so a jump of 12 falls by 12.5. This is why the height is
    // kept in a field.
    TweenMove(*player, Axis::Y, -(jumpForcee + kLandingDrop), kFlightSeconds)
        .Relative()
        .Ease(Ease::InSine)
        .OnComplete(*this, [this] { Land(); });
}

void PlayerMoveController::Land() {
    LevelController::current->UpdateLevelState(win ? LevelState::Win : LevelState::Lose);
    // A winner stays out of the rag doll, which would switch off the animator that plays her win.
    if (!win) RagdollConntroller::current->OpenRagdoll();
}

}  // namespace MiniGames::PostIt
