/*
 * Stages the three ways the walk can end: the win, the catch, and the end of the track. The first
 * two arrive as state changes and go through EndWalk before their own acting; the third leaves the
 * state as it is and shuts out new touches. Each way uses ReportAfter, which hands the result to
 * the shell after a wait.
 */
#include "game/minigames/pranks/handhold/characters.h"
#include "game/minigames/pranks/handhold/fx_controller.h"
#include "game/minigames/pranks/handhold/scene_data.h"

namespace MiniGames::HandHold {

void Characters::GetCaught() {
    LevelController::current->UpdateLevelState(LevelState::Lose);
    PopUp(*fail).Id(GetObject());
    you->SetActive(false);
    ReportAfter(2, GameState::Fail);
}

void Characters::Failtrigger() {
    if (LevelController::current->State() == LevelState::Win) return;
    doNothingfail = false;
    bride->CloseDangerArea();
    player->animator->SetTrigger("sad");
    TweenMove(groom->GetObject(), rightPos->Position(), 2).Ease(Ease::InOutSine);
    // Both walk for the same 2 seconds, so the end of her tween speaks for his as well.
    TweenMove(bride->GetObject(), leftPos->Position(), 2).Ease(Ease::InOutSine).OnComplete(*this, [this] {
        for (const auto& person : {bride, groom}) person->animator->SetTrigger("idle");
    });
    ReportAfter(2, GameState::Fail);
    player->Cry();
    for (const Ref<Animator>& guest : sitting) guest->SetTrigger("clap");
    cameraController->ChangeCamera(kEndingCamera);
}

// What the win and the catch have in common: all hands let go, and the walk's signs are cleared away.
void Characters::EndWalk() {
    bride->talkBaloon->SetActive(false);
    bride->CloseDangerArea();
    vc->fieldOfView = kRestingFieldOfView;
    cameraController->ChangeCamera(kEndingCamera);
    TweenScale(bar->GetObject(), 0, 0.5f).Ease(Ease::InBack);
    FxController::current->StopHearts();

    player->StopTouchingRightHand();
    groom->StopTouchingLeftHand();
    for (const auto& person : {bride, groom}) person->fullBodyBiped->SetEnabled(false);
    for (const auto& person : {player, groom}) person->biped->SetEnabled(false);
    for (const auto& person : {player, bride, groom}) person->animator->SetTrigger("endwalk");
}

void Characters::PlayWinEnding() {
    once = false;
    EndWalk();
    bride->animator->SetTrigger("Fall");
    groom->animator->SetTrigger("Push");
    player->animator->SetTrigger("BeingCary");
    StartRoutine(Push());
    StartRoutine(Jump());
}

void Characters::PlayLoseEnding() {
    EndWalk();
    // EndWalk leaves the bride's limb solver on, so this hand has to be freed separately.
    bride->biped->leftHand.positionWeight = 0;
    bride->animator->SetTrigger("FailWoman");
    groom->animator->SetTrigger("FailMan");
    player->animator->SetTrigger("FailPlayer");
    bride->Cry();
    TweenMove(groom->GetObject(), praypos->Position(), 0.5f).Ease(Ease::InOutSine);
}

Routine Characters::Push() {
    // The trigger has only just been set, so the 3.5 seconds are counted from when the animator
    // really enters the state.
    co_await Until([this] { return groom->animator->IsIn("Push"); });
    co_await Seconds(3.5f);
    bride->animator->SetTrigger("RealFall");
}

Routine Characters::Jump() {
    co_await Seconds(2.6f);
    player->animator->SetTrigger("PlayerJump");
    groom->animator->SetTrigger("ManCarry");
    // The groom sets off after 0.45 + 0.5 + 1.5 = 2.45 seconds. The player is parented to him
    // before that, or would be left behind.
    Sequence(*this)
        .Append(TweenMove(player->GetObject(), groom->jumpPos->Position(), 0.5f).Ease(Ease::OutSine))
        .Join(TweenRotateTo(player->GetObject(), groom->jumpPos->Rotation(), 0.5f).Ease(Ease::InOutSine))
        .AppendCallback([this] { player->GetObject().SetParent(*groom->jumpPos); })
        .AppendInterval(1.5f)
        .Append(TweenMove(groom->GetObject(), runPos->Position(), 3.5f).Ease(Ease::OutSine))
        .Delay(0.45f)
        .Id(GetObject());
    // Counted from the start of the sequence, so the result comes about a second into the groom's
    // run, not after it.
    ReportAfter(3.5f, GameState::Complete);
}

void Characters::ReportAfter(float seconds, GameState result) {
    // IncreaseVip is called after a failure too, not just after a win.
    After(seconds, [result] {
        Report(result);
        SceneData::IncreaseVip();
    });
}

}  // namespace MiniGames::HandHold
