/*
 * Flies a found clue into its slot while the slot's picture takes its colour and pulses.
 */
#include "game/minigames/puzzles/findclues/clues_go.h"

#include "engine/ui/ui_tweens.h"

namespace MiniGames::FindClues {

void CluesGo::GoAndFadeAway() {
    Object& clue = GetObject();
    Sequence(*this)
        .Append(TweenScale(clue, biggerCount, 0.2f).Ease(Ease::OutBack).Relative())
        .Join(TweenMove(clue, Axis::Y, upGo, 0.2f).Ease(Ease::OutSine).Relative())
        .Append(TweenMove(clue, goPos->Position(), 0.3f).Ease(Ease::OutSine))
        .Join(TweenScale(clue, 0, 0.4f).Ease(Ease::InBack))
        .Id(clue);
    TweenRotate(clue, {0, 360, 0}, 1, RotateMode::Beyond360).Ease(Ease::Linear).Relative();
    TweenColor(*goImage, color, 0.7f).Delay(0.9f);
    // The slot grows by 1 from 0.5 to 0.9 seconds and shrinks by 1 from 1.0 to 1.3. The two
    // relative steps do not overlap, and cancel out.
    TweenScale(*goPos, 1, 0.4f).Ease(Ease::OutSine).Relative().Delay(0.5f);
    TweenScale(*goPos, -1, 0.3f).Ease(Ease::Linear).Relative().Delay(1);
}

}  // namespace MiniGames::FindClues
