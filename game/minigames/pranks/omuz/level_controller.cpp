/*
 * Takes the level from the first press to its reported result. Start readies the people and the
 * subscriptions, a first press begins the walk, and a later one within reach goes through Bump and
 * Decide to an outcome state. React then carries out what each state calls for. Win and Lose come
 * from elsewhere, such as the endings and Move, and meet in Finish.
 */
#include "game/minigames/pranks/omuz/level_controller.h"

#include "framework/core/pelko_framework.h"
#include "game/minigames/pranks/omuz/behaviours.h"
#include "game/minigames/pranks/omuz/move.h"
#include "game/minigames/pranks/omuz/scene_data.h"
#include "game/shell/flow/game_manager.h"

namespace MiniGames::Omuz {
namespace {

constexpr float kStartGateSeconds = 0.3f;

}  // namespace

void LevelController::Start() {
    MiniGameController::Start();
    current = this;
    spawner->Initilize();
    behaviours->Subscribe();
    GameManager::instance().isWatched.Add(*this, &LevelController::IsWatched);
    // A press before this is ignored, and the player has to press again to start.
    After(kStartGateSeconds, [this] { wait = true; });
}

// The handlers on the shell's `isWatched` end with their owners.
void LevelController::OnDestroy() {
    MiniGameController::OnDestroy();
    behaviours->UnSunscribe();
}

void LevelController::IsWatched(bool isComplete) {
    if (isComplete) Time::SetScale(1);
}

void LevelController::Update() {
    if (isDragging) OnDrag();
}

void LevelController::OnTouchDown() {
    isDragging = true;
    // Tested before the start below, so the press that starts the level cannot also bump someone.
    if (State() == LevelState::GamePlay && istrigger && check) Bump();
    if (ShellState() == GameState::Ready && wait) {
        UpdateLevelState(LevelState::GamePlay);
        Report(GameState::GamePlay);
        Vibrate(VibrationType::Medium);
    }
}

void LevelController::Bump() {
    handHolder->PlayHit(*spawner->player.playerVisual);
    Vibrate(VibrationType::Medium);
    if (behaviours->TargetClick) Decide(LevelState::Target);
    if (behaviours->WrongClick) Decide(LevelState::Wrong);
    if (behaviours->VipClick) {
        // Set ahead of the state change, so that whatever reacts to Vip already finds it.
        isVip = behaviours->isVip = true;
        Decide(LevelState::Vip);
    }
}

void LevelController::Decide(LevelState outcome) {
    UpdateLevelState(outcome);
    // Nothing here sets it back, so a level has one decided bump. A bump with no click flag set
    // decides nothing and leaves it open.
    check = false;
}

void LevelController::React(LevelState reached) {
    switch (reached) {
        case LevelState::GamePlay: move->StartMoving(); break;
        case LevelState::Target:
        case LevelState::Vip:
            Halt();
            cameraController->ChangeCamera(kBooksCamera);
            StartRoutine(WaitButtons());
            break;
        case LevelState::Wrong: Halt(); break;
        case LevelState::Win: Finish(GameState::Complete); break;
        case LevelState::Lose: Finish(GameState::Fail); break;
        case LevelState::Scene:
        case LevelState::Ready: break;
    }
}

void LevelController::Halt() {
    move->StopMoving();
    handHolder->StopHitSlow(*spawner->player.playerVisual);
}

void LevelController::Finish(GameState result) {
    // Move asks for Lose in every frame past the end mark, so only the first result may be
    // reported and counted.
    if (!once) return;
    once = false;
    Report(result);
    if (result == GameState::Complete) SceneData::IncreaseIndex();
}

Routine LevelController::WaitButtons() {
    co_await Seconds(3);
    const auto show = [this](Object& choice) { TweenScale(choice, button, 0.3f).Ease(Ease::OutBack); };
    show(*winButton);
    show(*loseButton);
    // Asked only once the three seconds are over, so a video that loads during the wait still
    // brings up the button.
    if (framework::PelkoFramework::HasRewardedVideo()) show(*vipButton);
}

}  // namespace MiniGames::Omuz
