/*
 * Moves the bar by a routine that starts afresh for each new target, from wherever the fill
 * stands.
 */
#include "game/shell/loading/progress_bar.h"

using namespace engine;

namespace PelkoGames::Framework::UI {

void ProgressBar::Awake() {
    _currentFillAmount = 0;
    filler->SetFillAmount(0);
}

void ProgressBar::UpdateProgress(float percentage, float begin, float end) {
    _currentFillAmount = Clamp01(Lerp(begin, end, percentage));
    // Without the stop, two routines would write the fill in the same frame.
    filling.Stop();
    filling = StartRoutine(Fill());
}

Routine ProgressBar::Fill() {
    const float start = filler->FillAmount();
    for (float timer = 0; timer <= fillDuration; timer += Time::Delta()) {
        filler->SetFillAmount(Lerp(start, _currentFillAmount, timer / fillDuration));
        co_await NextFrame();
    }
    // The last step seldom falls exactly on fillDuration, so the target is set outright.
    filler->SetFillAmount(_currentFillAmount);
}

}  // namespace PelkoGames::Framework::UI
