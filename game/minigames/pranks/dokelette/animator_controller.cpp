/*
 * Acts out the man's face and both endings from the states that LevelController announces. During
 * play, a press eases the charmed shape in and a release eases it out. A win leads the couple to
 * their places and then into the kiss, and a failure runs a timed routine.
 */
#include "game/minigames/pranks/dokelette/animator_controller.h"

#include "engine/platform/pointer.h"
#include "game/minigames/pranks/dokelette/random_spawner.h"
#include "game/shell/tutorial/tutorial.h"

namespace MiniGames::Dokelette {
namespace {

constexpr float kWhole = SkinnedMeshRenderer::kFullWeight;
// The rig stops at one, so the lips meet early in the tween.
constexpr float kKissWeight = 3;

// Answers the turn.
Tween StepTo(Object& person, const Object& pose) {
    TweenMove(person, pose.Position(), 0.5f).Delay(0.5f);
    // Both tweens end after the same second, so the returned one also marks the end of the move.
    return TweenRotateTo(person, pose.Rotation(), 0.5f).Delay(0.5f);
}

}  // namespace

void AnimatorController::Start() {
    LevelController::instance->onLevelStateChanged.Add(*this, &AnimatorController::OnLevelStateChanged);
    // RandomSpawner starts at order -1, so its man is already chosen.
    manMeshface = RandomSpawner::instance->activeMan();
}

void AnimatorController::OnLevelStateChanged(LevelStates state) {
    // The press that begins play is announced under Start, so it does not charm him.
    if (state == LevelStates::Gameplay && Pointer::WentDown()) {
        Tutorial::current->Kill();
        TweenFace(kCharmedShape, kWhole);
    }
    if (state == LevelStates::Gameplay && Pointer::WentUp()) TweenFace(kCharmedShape, 0);
    if (state == LevelStates::Win) PlayWinEnding();
    if (state == LevelStates::Fail) StartRoutine(PlayFailEnding());
}

void AnimatorController::TweenFace(int shape, float weight) {
    TweenBlendShape(*manMeshface, shape, weight, 0.8f).Id(GetObject());
}

void AnimatorController::PlayWinEnding() {
    player->SetTrigger("Kiss");
    man->SetTrigger("Kiss");
    StepTo(man->GetObject(), *poses.at(0));
    StepTo(player->GetObject(), *poses.at(1)).OnComplete(*this, [this] { Kiss(); });
    for (const Ref<LookAtIk>& gaze : lookAtIKs) gaze->SetEnabled(false);
}

void AnimatorController::Kiss() {
    kissingRig->SetEnabled(true);
    woman->SetTrigger("Cry");
    cry->Play();
    TweenFromTo(*this, 0, kKissWeight, 1.5f, [this](float weight) {
        kissingRig->weight = weight;
    }).Id(GetObject());
}

Routine AnimatorController::PlayFailEnding() {
    TweenFace(kFrightenedShape, kWhole);
    woman->SetTrigger("Shoot");
    co_await Seconds(1);
    gun->SetActive(true);
    // The two waits add up to the 2 seconds by which TouchController delays the recoil.
    co_await Seconds(1);
    player->SetTrigger("Shoot");
    man->SetTrigger("Shoot");
}

}  // namespace MiniGames::Dokelette
