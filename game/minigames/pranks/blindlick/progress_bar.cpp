#include "game/minigames/pranks/blindlick/progress_bar.h"

#include "engine/ui/ui_tweens.h"

namespace MiniGames::BlindLick {
namespace {

constexpr float kFillPerSecond = 0.1f;

}  // namespace

void ProgressBar::Progress() {
    if (blindLickLevelController->State() != LevelState::Gameplay) return;
    progressbar->SetFillAmount(progressbar->FillAmount() + kFillPerSecond * Time::Delta());
    if (!check || progressbar->FillAmount() < completeAmount) return;
    check = false;
    WinNow();
}

void ProgressBar::WinNow() {
    blindLickLevelController->SetState(LevelState::Choose);
    TweenFill(*progressbar, 1, 0.3f).Ease(Ease::InOutSine).Id(GetObject());
}

}  // namespace MiniGames::BlindLick
