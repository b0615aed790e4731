/*
 * Answers level states with the runner's jump and win animations, while her run and the sticking
 * of the note are started by calls.
 */
#include "game/minigames/action/postit/animation_controller.h"

namespace MiniGames::PostIt {

void AnimationController::Start() {
    LevelController::current->OnLevelStateChanged.Add(*this, &AnimationController::OnLevelStateChanged);
}

void AnimationController::OnLevelStateChanged(LevelState state) {
    if (state == LevelState::JumpPower) {
        animator->SetTrigger(jumpHash);
        // JumpPower is only passed through: the state is Jumping before the call that set
        // JumpPower returns.
        LevelController::current->UpdateLevelState(LevelState::Jumping);
    } else if (state == LevelState::Win) {
        animator->SetTrigger(winHash);
    }
}

void AnimationController::PlayRunAnim() {
    if (runAnimCheck) return;
    runAnimCheck = true;
    TweenField(*this, blendValue, 1, 1.5f, [this](float now) { animator->SetFloat(blendHash, now); })
        .Ease(Ease::InSine)
        .Id(GetObject());
    animator->SetTrigger(runHash);
}

Routine AnimationController::PlayPost() {
    animator->SetTrigger(postHash);
    co_await Seconds(0.5f);
    // Until now the note has moved with the hand; under its new parent it can fly on its own.
    post->SetParent(*game);
    TweenMove(*post, Axis::X, postPos->Position().x, 0.3f);
}

}  // namespace MiniGames::PostIt
