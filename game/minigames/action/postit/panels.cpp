/*
 * Pumps and drains the jump-power gauge, and decides after a countdown whether the runner jumps. A
 * tap raises the gauge and the end of that rise starts the drain. Either a nearly full gauge or
 * enough jumpForce sets CanJump, which the countdown reads when its time is up.
 */
#include "game/minigames/action/postit/panels.h"

#include "game/minigames/action/postit/player_move_controller.h"
#include "game/minigames/action/postit/tap_timing_controller.h"

namespace MiniGames::PostIt {
namespace {

constexpr float kPowerPerTap = 0.2f;
constexpr float kDrainPerSecond = 0.2f;
constexpr float kFullPower = 0.9f;
constexpr float kLeastJumpForce = 0.3f;

}  // namespace

void JumpSliderBase::SliderGoUp() {
    // The drain has to rest during the rise, since both change the fill and upRate.
    isGoDown = false;
    TweenField(*this, upRate, upRate + kPowerPerTap, 0.3f, [this](float now) { ShowRisingPower(now); })
        .Ease(Ease::OutBounce)
        .Id(GetObject())
        .OnComplete(*this, [this] { BeginDraining(); });
}

void JumpSliderBase::ShowRisingPower(float power) {
    fillArea->SetFillAmount(power);
    if (fillArea->FillAmount() < kFullPower) return;
    // Draining does not take this back, so touching the mark once is enough.
    JumpPowerCountDown::current->CanJump = true;
    isGoDown = false;
}

void JumpSliderBase::BeginDraining() {
    Tweens::Kill(GetObject());
    TapTimingController::current->isGoingUp = false;
    TapTimingController::current->clickableJump = true;
    isGoDown = true;
}

void JumpSliderBase::Update() {
    if (!isGoDown) return;
    const float drained = kDrainPerSecond * Time::Delta();
    fillArea->SetFillAmount(fillArea->FillAmount() - drained);
    // Keeps the next tap in step with the gauge: after a second's drain from 0.6 to 0.4, a tap
    // aims at 0.6 again.
    upRate -= drained;
}

Routine JumpPowerCountDown::JumpTriggerCountDown() {
    co_await Seconds(2.5f);
    IsCountDownEnded = true;
    if (PlayerMoveController::current->jumpForce >= kLeastJumpForce) CanJump = true;
    // Too little power ends the countdown with the level state unchanged.
    if (!CanJump) co_return;
    LevelController::current->UpdateLevelState(LevelState::Jumping);
    JumpSliderBase::current->Disappear();
    TapTimingController::current->OpenAirTapSoon();
}

void TapUIController::Start() {
    LevelController::current->OnLevelStateChanged.Add(*this, &TapUIController::OnLevelStateChanged);
}

}  // namespace MiniGames::PostIt
