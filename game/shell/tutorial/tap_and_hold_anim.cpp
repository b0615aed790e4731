/*
 * Plays the hand's press in cycles built from delayed tweens and timed waits.
 */
#include "game/shell/tutorial/tap_and_hold_anim.h"

#include "engine/tween/object_tweens.h"

using namespace engine;

Routine TapAndHoldAnim::AnimHand() {
    constexpr float kLift = 0.3f;
    Object& hand = GetObject();
    // Read once per cycle, so clearing it lets the current one finish.
    while (check) {
        hand.SetLocalScale(1 + kLift);
        // The hand goes from 1.3 to 1 between 0.5 and 1.1 seconds, holds, and is back at 1.3 by
        // 1.9.
        TweenScale(hand, -kLift, 0.6f).Relative().Ease(Ease::OutSine).Delay(0.5f);
        TweenScale(hand, kLift, 0.1f).Relative().Ease(Ease::InSine).Delay(1.8f);
        co_await Seconds(2.4f);
        TweenScale(hand, 0, 0.5f).Ease(Ease::OutSine);
        co_await Seconds(3);
    }
}

void TapAndHoldAnim::StopHold() {
    // Killed first, or a running tween would overwrite the zero scale.
    Tweens::KillTarget(GetObject());
    GetObject().SetLocalScale(0);
}
