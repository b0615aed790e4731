#include "game/minigames/action/escalatorprank/player.h"

#include "game/minigames/action/escalatorprank/human_controller.h"
#include "game/minigames/action/escalatorprank/scene_data.h"

namespace MiniGames::EscalatorPrank {
namespace {

struct Verdict {
    int taget;
    LevelState touched;
    float delay;
    LevelState result;
};

constexpr Verdict kVerdicts[] = {
    {SceneData::kManIsRight, LevelState::TouchEnemy, 1.5f, LevelState::Win},
    {SceneData::kTargetIsRight, LevelState::TouchTarget, 2.5f, LevelState::Win},
    {SceneData::kManIsRight, LevelState::TouchTarget, 1, LevelState::Lose},
    {SceneData::kTargetIsRight, LevelState::TouchEnemy, 3.5f, LevelState::Lose},
};

}  // namespace

void Player::Initilize() {
    const Template& character = visuals.at(static_cast<std::size_t>(sellectedCharacter));
    visual = Instantiate(character, GetObject()).FindInChildren<PlayerVisiuals>();
    head = visual->head;
    animator = visual->animator;
    lookAtIK = visual->lookAtIK;
    fullBodyBipedIK = visual->bipedIK;
}

void Player::Touch(Ref<InteractionObject> target) {
    if (target) visual->interactionSystem->StartInteraction(Effector::LeftHand, *target, /*interrupt=*/false);
}

void Player::Turn() {
    TurnLike(GetObject(), *turnRotation, 0.3f).Delay(0.3f).OnComplete(*this, [this] { Flirt(); });
}

void Player::Flirt() {
    animator->SetTrigger(flirtHash);
    SkinnedMeshRenderer& face = *visual->skinnedMeshRenderer;
    Sequence(*this)
        .Append(TweenFace(face, 4, key4, 100))
        .Join(TweenFace(face, 11, key11, 100))
        .Append(TweenFace(face, 11, key11, 0))
        .Append(TweenFace(face, 1, key1, 100))
        .Append(TweenFace(face, 1, key1, 0))
        .Id(GetObject());
    StartRoutine(Decide());
}

Routine Player::Decide() {
    co_await UntilIn(animator, "Blow_Kiss");
    animator->SetBool(bananhHash, true);
    co_await UntilNearlyOver(animator);
    // Lets the animator move on to the second flirt.
    co_await NextFrame();
    co_await UntilNearlyOver(animator);
    StopLooking();

    const Ref<LevelController> level = LevelController::current;
    if (level->State() == LevelState::TouchEnemy) co_await Seconds(1);
    for (const Verdict& verdict : kVerdicts) {
        if (verdict.taget != humanController->taget || verdict.touched != level->State()) continue;
        co_await Seconds(verdict.delay);
        level->UpdateLevelState(verdict.result);
    }
}

}  // namespace MiniGames::EscalatorPrank
