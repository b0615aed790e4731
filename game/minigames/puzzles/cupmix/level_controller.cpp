/*
 * Runs the level from its start to its ending by answering each state it reaches with a camera, a
 * hint or the final scene. Start wires up the characters and the touch handling, and OnDestroy
 * undoes both.
 */
#include "game/minigames/puzzles/cupmix/level_controller.h"

#include "game/minigames/puzzles/cupmix/charakters.h"
#include "game/minigames/puzzles/cupmix/game_play.h"
#include "game/minigames/puzzles/cupmix/scene_data.h"

namespace MiniGames::CupMix {
namespace {

constexpr int kCupsCamera = 1;
constexpr int kEndingCamera = 2;
// One fixed id lets ShowEnding and OnDestroy stop the hint, which otherwise loops forever.
constexpr int kHintPathId = 123;

}  // namespace

void LevelController::Start() {
    // `current` has to be set before GamePlay::Initilize, which subscribes through it.
    current = this;
    UpdateLevelState(LevelState::Ready);
    characters->Initilize();
    gamePlay->Initilize();
    envos.at(SceneData::CupMixIndex() % 2)->SetActive(true);
}

void LevelController::OnDestroy() {
    characters->DeInitilize();
    gamePlay->DeInitilize();
    Tweens::Kill(kHintPathId);
}

void LevelController::React(LevelState reached) {
    if (reached == LevelState::Mix) cameraController->ChangeCamera(kCupsCamera);
    if (reached == LevelState::Sellect) ShowHint();
    if (reached == LevelState::Win || reached == LevelState::Lose) ShowEnding();
}

void LevelController::ShowHint() {
    TutorialOnce->PlayTapLoopFast();
    const auto moveTo = [this](const Object& stop) {
        return TweenMove(TutorialOnce->GetObject(), stop.Position(), 0.3f);
    };
    Sequence(*this)
        .Append(moveTo(*tutPosM))
        .AppendInterval(1)
        .Append(moveTo(*tutPosE))
        .AppendInterval(1)
        .Append(moveTo(*tutPosS))
        .Loops(kForever)
        .Delay(1)
        .Id(kHintPathId);
}

void LevelController::ShowEnding() {
    Tweens::Kill(kHintPathId);
    const bool isWon = state == LevelState::Win;
    // Counted from the tap. The sleeper nods off 0.8 seconds after it, so the camera leaves 4.2
    // seconds later at a win and 2.2 at a loss.
    After(isWon ? 5.0f : 3.0f, [this, isWon] {
        cameraController->ChangeCamera(kEndingCamera);
        if (isWon) PopUp(*perfect).Id(GetObject());
    });
}

}  // namespace MiniGames::CupMix
