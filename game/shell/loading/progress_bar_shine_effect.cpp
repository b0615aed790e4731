/*
 * Moves the rectangle from start to end, pauses and begins again, for as long as the object's
 * routines run.
 */
#include "game/shell/loading/progress_bar_shine_effect.h"

using namespace engine;

namespace PelkoGames::Framework::UI {

void ProgressBarShineEffect::Awake() {
    rect = GetObject().Get<RectTransform>();
}

void ProgressBarShineEffect::Start() {
    StartRoutine(Sweep());
}

Routine ProgressBarShineEffect::Sweep() {
    Vec2 position = rect->AnchoredPosition();
    float timer = 0;
    while (true) {
        timer += Time::Delta();
        // With the default values, a timer of 0.375 is half the way and gives x = 0.
        position.x = Lerp(start, end, timer / traverseDuration);
        rect->SetAnchoredPosition(position);
        co_await NextFrame();
        // Tested after the frame has passed, so the end position is shown before the timer returns
        // to 0.
        if (timer >= traverseDuration) {
            timer = 0;
            co_await Seconds(loopDelay);
        }
    }
}

}  // namespace PelkoGames::Framework::UI
