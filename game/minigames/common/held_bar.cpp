/*
 * Fills the bar by elapsed time, so from empty to 1 takes ten seconds of holding at any frame
 * rate.
 */
#include "game/minigames/common/held_bar.h"

namespace MiniGames {

bool HeldBar::FillForAFrame(float mark) {
    progressbar->SetFillAmount(progressbar->FillAmount() + kFillPerSecond * Time::Delta());
    return progressbar->FillAmount() >= mark;
}

}  // namespace MiniGames
