/*
 * Leads the level from the first tap to its result, with the cameras and slow motion that go with
 * each state. The first tap moves Ready to Start, and React answers the states that follow.
 * ShowTouch plays the shared touch shot and then cuts to a camera that depends on who was touched.
 * Win and Lose both end in ReportOnce.
 */
#include "game/minigames/action/escalatorprank/level_controller.h"

#include <utility>

#include "game/minigames/action/escalatorprank/prompts.h"
#include "game/minigames/action/escalatorprank/scene_data.h"

namespace MiniGames::EscalatorPrank {
namespace {

constexpr int kRideCamera = 0;
constexpr int kTouchCamera = 1;
constexpr int kManCamera = 3;
constexpr int kTargetCamera = 4;
constexpr int kVipCamera = 5;

}  // namespace

void LevelController::Start() {
    // Touches slow the time down, so the scale is set afresh before the level begins.
    Time::SetScale(1);
    MiniGameController::Start();
    UpdateLevelState(LevelState::Ready);
}

void LevelController::OnTouchDown() {
    if (State() != LevelState::Ready) return;
    Report(GameState::GamePlay);
    TargetImg::current->GoImg();
    UpdateLevelState(LevelState::Start);
}

void LevelController::React(LevelState reached) {
    switch (reached) {
        case LevelState::Touch: StartRoutine(ShowTouch(kRideCamera)); break;
        case LevelState::TouchTarget:
        case LevelState::TouchVip:
            Time::SetScale(0.5f);
            // A plain Touch returns to the ride camera, while the target and the VIP each end on a
            // camera of their own.
            StartRoutine(ShowTouch(reached == LevelState::TouchVip ? kVipCamera : kTargetCamera));
            break;
        case LevelState::Win: ReportOnce(GameState::Complete); break;
        case LevelState::Lose: ReportOnce(GameState::Fail); break;
        default: break;
    }
    SetState(State());
}

Routine LevelController::ShowTouch(int cameraAfterwards) {
    cameraController->ChangeCamera(kTouchCamera);
    TargetImg::current->Disapear();
    co_await Seconds(1);
    cameraController->ChangeCamera(cameraAfterwards);
    Time::SetScale(1);
}

void LevelController::ReportOnce(GameState result) {
    // The first result stands: a Win that follows a Lose is neither reported nor counted.
    if (!std::exchange(check, false)) return;
    Report(result);
    // Only a completed level moves the stored index on, so a failure leaves the casting unchanged.
    if (result == GameState::Complete) SceneData::IncreaseIndex();
}

void LevelController::EnemyAfterTocuhCam() {
    cameraController->ChangeCamera(kManCamera);
}

void LevelController::TargetAfterTocuhCam() {
    cameraController->ChangeCamera(kTargetCamera);
    Time::SetScale(1);
}

}  // namespace MiniGames::EscalatorPrank
