/*
 * Builds the tap that the tutorial hints share, and ends it. The two methods are tied by the id:
 * Hide stops the taps that were started under the same one.
 */
#include "game/shell/tutorial/tap_hint.h"

#include "engine/tween/object_tweens.h"

using namespace engine;

namespace {

constexpr float kLiftedHandScale = 1.5f;

}  // namespace

// The fade-in stands outside the sequence, so a caller that loops the result repeats the tap
// alone. At the normal pace the steps take 0.5 + 1 + 0.5 = 2 seconds, as the shorter cursor tweens
// run beside the hand's.
Tween TapHint::Tap(const Pace& pace, const TweenId& id) {
    Appear();
    return Sequence(*this)
        .Append(TweenScale(*handUi, 1, pace.hand).Ease(Ease::OutSine))
        .Join(TweenScale(*cursor, 1, pace.cursor).Ease(Ease::InBounce))
        .AppendInterval(pace.pause)
        .Append(TweenScale(*handUi, kLiftedHandScale, pace.hand).Ease(Ease::OutSine))
        .Join(TweenScale(*cursor, 0, pace.cursor).Ease(Ease::InBounce))
        .Delay(0.3f)
        .Id(id);
}

void TapHint::Hide(const TweenId& id) {
    Tweens::Kill(id);
    TweenScale(*handUi, kLiftedHandScale, 0.1f).Ease(Ease::OutSine);
    TweenScale(*cursor, 0, 0.1f).Ease(Ease::InBounce);
    Disappear();
}
