/*
 * Fills the bar frame by frame while the level is in GamePlay, and turns a full enough bar into
 * the win.
 */
#include "game/minigames/pranks/legtouch/bar.h"

#include "game/minigames/pranks/legtouch/level_controller.h"

namespace MiniGames::LegTouch {

void Bar::Open() {
    ScaleTo(kOpenScale);
}

void Bar::Close() {
    ScaleTo(0);
}

void Bar::ScaleTo(float scale) {
    TweenScale(GetObject(), scale, 0.5f).Ease(Ease::OutBack).Delay(1);
}

void Bar::Progress() {
    LevelController& level = *LevelController::current;
    if (level.State() != LevelState::GamePlay) return;
    if (!FillForAFrame(static_cast<float>(kWinningFill))) return;

    blow->Play();
    level.UpdateLevelState(LevelState::Win);
    // `amount` starts at the winning fill, so the bar runs on from 0.712 to 1.
    TweenWeight(*this, amount, 1, 0.3f, [this](float fill) { progressbar->SetFillAmount(fill); });
    Close();
    PopUp(*perfect);
}

}  // namespace MiniGames::LegTouch
