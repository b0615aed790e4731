/*
 * Turns touches into the stretching of the leg and the filling of the bar, and settles how the
 * level ends. A press in GamePlay counts once the grace time is over; from then on Update fills
 * the bar each frame and checks whether the wife is watching. Bar reports the win and Lose the
 * loss, and React then starts the routine that reports the result after a pause.
 */
#include "game/minigames/pranks/legtouch/level_controller.h"

#include "game/minigames/pranks/legtouch/bar.h"
#include "game/minigames/pranks/legtouch/characters.h"
#include "game/minigames/pranks/legtouch/scene_data.h"

namespace MiniGames::LegTouch {
namespace {

constexpr int kTableCamera = 0;
constexpr int kPlayCamera = 1;
constexpr float kGraceSeconds = 0.3f;

}  // namespace

void LevelController::Start() {
    MiniGameController::Start();
    current = this;
    UpdateLevelState(LevelState::Ready);
    characters->Initilize();
    // The remainder alternates between the two sceneries: after 3 wins, 3 % 2 shows entry 1.
    envos.at(SceneData::LegTouchVip() % 2)->SetActive(true);
}

void LevelController::OnDestroy() {
    MiniGameController::OnDestroy();
    characters->DeInitilize();
}

void LevelController::OnTouchDown() {
    Vibrate(VibrationType::Medium);
    isDragging = true;
    if (State() == LevelState::GamePlay) {
        tutorial->Kill();
        touchCheck = After(kGraceSeconds, [this] { check = true; });
        characters->player->LegGo();
    }
    // Comes after the GamePlay test above, so the press that begins play moves no leg; the player
    // has to lift the finger and press again.
    if (ReportPlayIfReady()) {
        UpdateLevelState(LevelState::GamePlay);
        cameraController->ChangeCamera(kPlayCamera);
    }
}

void LevelController::OnTouchUp() {
    Vibrate(VibrationType::Soft);
    isDragging = false;
    if (State() != LevelState::GamePlay) return;
    touchCheck.Stop();
    check = false;
    characters->player->CancelLeg();
}

void LevelController::Update() {
    if (!isDragging || !check) return;
    OnDrag();
    // The state is tested after OnDrag because that call may just have won the level.
    if (characters->wife->isLooking() && State() == LevelState::GamePlay) {
        PopUp(*fail);
        StartRoutine(Lose());
        // The state stays GamePlay for another 0.2 seconds, and clearing this keeps Lose from
        // starting again on every frame of them. A new press needs 0.3 seconds to count, by which
        // time the level is lost.
        check = false;
    }
}

void LevelController::OnDrag() {
    bar->Progress();
}

void LevelController::React(LevelState reached) {
    if (reached == LevelState::GamePlay) {
        bar->Open();
        StartRoutine(Wait());
    } else if (reached == LevelState::Win || reached == LevelState::Lose) {
        StartRoutine(reached == LevelState::Win ? WinState() : LoseState());
        characters->player->CancelLeg();
        cameraController->ChangeCamera(kTableCamera);
    }
}

Routine LevelController::Wait() {
    co_await Seconds(0.5f);
    tutorial->PlayTapLoop();
}

Routine LevelController::Lose() {
    co_await Seconds(0.2f);
    UpdateLevelState(LevelState::Lose);
}

Routine LevelController::WinState() {
    co_await Seconds(3);
    SceneData::IncreaseVip();
    Report(GameState::Complete);
}

Routine LevelController::LoseState() {
    co_await Seconds(4);
    Report(GameState::Fail);
}

}  // namespace MiniGames::LegTouch
