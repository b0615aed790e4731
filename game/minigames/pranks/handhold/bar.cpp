/*
 * Fills the bar for each held frame and, at the mark, wins the level and shows the banner.
 */
#include "game/minigames/pranks/handhold/bar.h"

#include "game/minigames/common/staging.h"
#include "game/minigames/pranks/handhold/level_controller.h"

namespace MiniGames::HandHold {

void Bar::Progress() {
    if (LevelController::current->State() != LevelState::GamePlay) return;
    // The fill has to come first, since it also makes the bar grow.
    if (!FillForAFrame(kMark) || !check) return;

    LevelController::current->UpdateLevelState(LevelState::Win);
    you->SetActive(false);
    TweenWeight(*this, amount, 1, 0.3f, [this](float fill) {
        progressbar->SetFillAmount(fill);
    }).Id(GetObject());
    PopUp(*yougogirl).Id(GetObject());
    check = false;
}

}  // namespace MiniGames::HandHold
