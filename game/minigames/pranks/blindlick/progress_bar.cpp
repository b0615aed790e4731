/*
 * Fills the bar by a frame's worth while the level is in Gameplay, and on first reaching the mark
 * moves to Choose and tweens the bar full.
 */
#include "game/minigames/pranks/blindlick/progress_bar.h"

#include "engine/ui/ui_tweens.h"

namespace MiniGames::BlindLick {

void ProgressBar::Progress() {
    if (blindLickLevelController->State() != LevelState::Gameplay) return;
    if (!FillForAFrame(completeAmount) || !check) return;
    check = false;
    WinNow();
}

void ProgressBar::WinNow() {
    blindLickLevelController->SetState(LevelState::Choose);
    TweenFill(*progressbar, 1, 0.3f).Ease(Ease::InOutSine).Id(GetObject());
}

}  // namespace MiniGames::BlindLick
