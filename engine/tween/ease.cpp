/*
 * Maps the elapsed fraction of a move to its progress, by a named ease or by a curve through keys.
 * Eased settles the two ends, then picks a basic shape; Mirrored swaps a shape's start and end,
 * and BothWays joins two half-size copies of it. Curve::At finds the keys on either side of a time
 * and blends between them.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/maths.h"

namespace engine {
namespace {

constexpr float kOvershoot = 1.70158f;
constexpr float kTwoWayOvershoot = kOvershoot * 1.525f;

float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float InQuad(float t) {
    return t * t;
}

float InExpo(float t) {
    return std::exp2(10 * (t - 1));
}

// Dips below 0 until t passes overshoot / (overshoot + 1), about 0.63 for kOvershoot, and reaches
// 1 at t = 1 whatever the overshoot.
float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float InBack(float t) {
    return Back(t, kOvershoot);
}

// Four arcs of one parabola, each a quarter as high as the one before.
float OutBounce(float t) {
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float centre, float top) { return top + InQuad(t * kSpan - centre); };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    // Lands on 1: at t = 1 the offset is 2.75 - 2.625 = 0.125, whose square, 0.015625, fills the
    // gap above 0.984375.
    return arc(2.625f, 0.984375f);
}

float Mirrored(float (*ease)(float), float t) {
    return 1 - ease(1 - t);
}

float BothWays(float (*easeIn)(float), float t) {
    return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float fraction) {
    // Makes the ends exact, as InExpo by itself gives about 0.001 at 0.
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return InSine(fraction);
        case Ease::OutSine: return Mirrored(InSine, fraction);
        case Ease::InOutSine: return (1 - std::cos(fraction * kPi)) / 2;
        case Ease::InQuad: return InQuad(fraction);
        case Ease::OutQuad: return Mirrored(InQuad, fraction);
        case Ease::InOutQuad: return BothWays(InQuad, fraction);
        case Ease::InExpo: return InExpo(fraction);
        case Ease::OutExpo: return Mirrored(InExpo, fraction);
        case Ease::InBack: return InBack(fraction);
        case Ease::OutBack: return Mirrored(InBack, fraction);
        case Ease::InOutBack: return BothWays([](float t) { return Back(t, kTwoWayOvershoot); }, fraction);
        case Ease::InBounce: return Mirrored(OutBounce, fraction);
        case Ease::OutBounce: return OutBounce(fraction);
    }
    return fraction;
}

float Curve::At(float time) const {
    if (keys.empty()) return 0;
    // The strict comparison passes over keys at this very time, so the next key is later than the
    // last and the span to divide by is above zero.
    const auto next =
        std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;

    // Cubic Hermite interpolation.
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    const float blend = t * t * (3 - 2 * t);
    return last.value + (next->value - last.value) * blend +
           span * t * (1 - t) * (last.slope * (1 - t) - next->slope * t);
}

}  // namespace engine
