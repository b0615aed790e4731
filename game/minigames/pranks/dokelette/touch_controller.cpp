/*
 * Turns the pointer into the flirt, fills the bar, and decides the level. It polls the pointer
 * inside the announcement that LevelController raises each frame, so the state decides what a
 * press means. A press during play opens the flirt and starts a grace timer; once check is set,
 * each held frame either adds to the bar or, if the partner is watching, fails the level. OnWin
 * and OnFail then stage the result.
 */
#include "game/minigames/pranks/dokelette/touch_controller.h"

#include "engine/platform/pointer.h"
#include "engine/ui/ui_tweens.h"
#include "game/shell/helpers/extensions.h"

namespace MiniGames::Dokelette {
namespace {

constexpr float kGraceSeconds = 0.5f;
constexpr float kKissesPerSecond = 4;
// Where the player ends up when the toy gun has gone off.
constexpr float kRecoilZ = -0.4f;

}  // namespace

void TouchController::Start() {
    LevelController::instance->onLevelStateChanged.Add(*this, &TouchController::OnLevelStateChanged);
}

void TouchController::OnLevelStateChanged(LevelStates state) {
    switch (state) {
        case LevelStates::Start:
            if (Pointer::WentDown()) OnFirstPress();
            break;
        case LevelStates::Gameplay:
            if (Pointer::WentDown()) OnPress();
            if (Pointer::WentUp()) OnRelease();
            if (Pointer::IsHeld()) OnHeld();
            break;
        case LevelStates::Win: OnWin(); break;
        case LevelStates::Fail: OnFail(); break;
        case LevelStates::WaitForNext: break;
    }
}

void TouchController::OnFirstPress() {
    ReportPlayIfReady();
    ShowBalloon(0.2f);
}

void TouchController::OnPress() {
    ReportPlayIfReady();
    Tweens::KillTarget(*baloon);
    // Filed under the phone, so that OnRelease does not take this shrinking for a balloon still on
    // show: after a release at 0.6 seconds it runs until 0.8, and the new line opens at 1.1.
    TweenScale(*baloon, 0, 0.5f).Ease(Ease::OutBack).Delay(0.3f).Target(*phone);
    checkCor = After(kGraceSeconds, [this] { check = true; });
    isTouch = true;
    Vibrate(VibrationType::Soft);
    OpenFlirt();
}

void TouchController::OnRelease() {
    if (check && !Tweens::IsTargetRunning(*baloon)) ShowBalloon(0.5f);
    Vibrate(VibrationType::Soft);
    // A timer left running after a tap of 0.2 seconds would set check at 0.5, and a press at 0.7
    // would count at once.
    checkCor.Stop();
    isTouch = false;
    check = false;
    CloseFlirt();
}

void TouchController::OnHeld() {
    // Tested before the fill and the grace, so a bar that passed the mark just before a release
    // wins as soon as the finger is down again.
    CheckForWin();
    if (!isTouch || !check) return;
    LevelController& level = *LevelController::instance;
    if (!level.isLooking()) {
        progreesBar->SetFillAmount(progreesBar->FillAmount() + howMuch * Time::Delta());
        return;
    }
    // Being seen undoes even a win of this very frame.
    level.SetLevelState(LevelStates::Fail);
    // A release is no longer heard outside Gameplay, so the flirt is closed here.
    CloseFlirt();
    blowKissFx->Stop();
    FreePlayer();
}

void TouchController::CheckForWin() {
    if (progreesBar->FillAmount() <= kWinningFill) return;
    CloseFlirt();
    TweenFill(*progreesBar, 1, 0.3f).Id(GetObject());
    const auto loosen = [this](float weight) {
        womanBiped->leftFoot.SetWeights(weight);
        womanBiped->rightFoot.SetWeights(weight);
        lookatPlayerIk->positionWeight = weight;
    };
    // CloseFlirt has to come earlier, because TurnManTo kills whatever runs under shirtWomen, this
    // tween included.
    TweenFromTo(*this, womanBiped->leftFoot.positionWeight, 0, 0.5f, loosen).Target(*shirtWomen);
    LevelController::instance->SetLevelState(LevelStates::Win);
    FreePlayer();
    LetGoOfHands();
}

void TouchController::OnWin() {
    phone->SetActive(false);
    Vibrate(VibrationType::SuSuccess);
    heart->Play();
    lookArea->SetActive(false);
}

void TouchController::OnFail() {
    Vibrate(VibrationType::Failture);
    phone->SetActive(false);
    TweenMove(player->GetObject(), Axis::Z, kRecoilZ, 0.5f).Delay(2);
    LetGoOfHands();
    heart->Stop();
    angry->Play();
    TurnManTo(*otherWomanTarget);
    lookArea->SetActive(false);
}

void TouchController::OpenFlirt() {
    heart->Play();
    TurnManTo(*playerHead);
    playerAnimator->SetBool("Blow", true);
    kissFx->Play();
    blowKissFx->Play();
    blowKissFx->emissionRate = kKissesPerSecond;
}

void TouchController::CloseFlirt() {
    heart->Stop();
    TurnManTo(*otherWomanTarget);
    playerAnimator->SetBool("Blow", false);
    kissFx->Stop();
    blowKissFx->emissionRate = 0;
}

void TouchController::TurnManTo(const Object& place) {
    // A quick press and release would otherwise leave two tweens pulling at manTarget.
    Tweens::KillTarget(*shirtWomen);
    TweenMove(*manTarget, place.Position(), 1).Target(*shirtWomen);
}

void TouchController::FreePlayer() {
    for (Goal* goal : {&player->leftHand, &player->rightHand, &player->leftShoulder, &player->rightShoulder})
        goal->target = nullptr;
    lookatPlayerIk->positionWeight = 0;
}

void TouchController::LetGoOfHands() {
    const auto loosen = [this](float weight) {
        manIk->rightHand.SetWeights(weight);
        womanIk->leftHand.SetWeights(weight);
    };
    // The targets are cleared once the weights have reached zero, so that the arms do not snap
    // away.
    TweenFromTo(*this, manIk->rightHand.positionWeight, 0, 0.5f, loosen)
        .Id(GetObject())
        .OnComplete(*this, [this] { manIk->rightHand.target = womanIk->leftHand.target = nullptr; });
}

void TouchController::ShowBalloon(float delay) {
    baloonText->text = Extensions::GetRandom(texttes);
    // On the first press the balloon opens from 0.2 to 0.7 seconds, stays until 1.7 and is gone at
    // 2.2.
    TweenScale(*baloon, kOpenBalloonScale, 0.5f).Ease(Ease::OutBack).Delay(delay).OnComplete(*this, [this] {
        TweenScale(*baloon, 0, 0.5f).Delay(1);
    });
}

}  // namespace MiniGames::Dokelette
