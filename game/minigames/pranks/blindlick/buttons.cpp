/*
 * Shows the ending buttons when the state reaches Choose and turns the first press into an ending.
 * Win and lose go straight to the level controller, while VIP parks the level in Pause until the
 * video's result arrives.
 */
#include "game/minigames/pranks/blindlick/buttons.h"

#include <utility>

#include "framework/core/pelko_framework.h"
#include "game/shell/flow/game_manager.h"

namespace MiniGames::BlindLick {
namespace {

void ScaleButton(Object& button, float scale) {
    // An opening or closing tween may still be running on this button, and two would fight over
    // its scale.
    Tweens::KillTarget(button);
    TweenScale(button, scale, 0.3f).Ease(Ease::OutBack);
}

}  // namespace

void Buttons::Initilize() {
    blindLickLevelController->OnLevelStateChanged.Add(*this, &Buttons::OnLevelStateChanged);
    GameManager::instance().isWatched.Add(*this, &Buttons::IsWatched);
}

void Buttons::OnLevelStateChanged(LevelState state) {
    if (state == LevelState::Choose) OpenButtons();
    if (state == LevelState::LoseLevel) CloseButtons();
}

void Buttons::OpenButtons() {
    ScaleButton(*winButton, 1);
    ScaleButton(*loseButton, 1);
    if (framework::PelkoFramework::HasRewardedVideo()) ScaleButton(*vipButton, 1);
}

void Buttons::CloseButtons() {
    for (const Ref<Object>& button : {winButton, loseButton, vipButton}) ScaleButton(*button, 0);
}

bool Buttons::TakeChoice() {
    // The first call finds false, leaves true and answers true; later calls answer false. Nothing
    // resets the flag, so one choice is final for all three buttons.
    return !std::exchange(isClicked, true);
}

void Buttons::WinButton() {
    if (!TakeChoice()) return;
    blindLickLevelController->WinLevelButton();
    CloseButtons();
}

void Buttons::FailButtom() {
    if (!TakeChoice()) return;
    blindLickLevelController->LoseLevelButton();
    CloseButtons();
}

void Buttons::VipButtom() {
    if (!TakeChoice()) return;
    // Must be set before the video is requested, because IsWatched acts only in Pause.
    blindLickLevelController->SetState(LevelState::Pause);
    CloseButtons();
    GameManager::instance().ShowRewarded(isCompleted);
}

void Buttons::IsWatched(bool /*isWatched*/) {
    // Ignores results that arrive outside the VIP choice. The ending moves the state to VipButton,
    // so a second result does nothing.
    if (blindLickLevelController->State() == LevelState::Pause) blindLickLevelController->VipWinButtonState();
}

}  // namespace MiniGames::BlindLick
