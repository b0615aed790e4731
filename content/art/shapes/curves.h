#pragma once

#include <algorithm>
#include <iterator>

#include "engine/core/maths.h"

namespace art {

using engine::Clamp01;
using engine::Mat4;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

inline constexpr float kHalfTurn = engine::kPi;
inline constexpr float kFullTurn = 2 * kHalfTurn;
// Turning by this many degrees from one item to the next spreads any number of them evenly.
inline constexpr float kGoldenAngle = 137.5f;

// Rises smoothly from 0 at `from` to 1 at `to`. `from` may be the larger of the two.
inline float Ramp(float from, float to, float value) {
    const float t = Clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// The point on a level circle, `radians` round from +z towards +x.
inline Vec3 OnCircle(float radians, float radius = 1, float height = 0) {
    return {std::sin(radians) * radius, height, std::cos(radians) * radius};
}

// A number in [0, 1) that looks random but depends on the seed alone, so that dressing a set never
// disturbs the game's random numbers.
inline float Scatter(int seed) {
    uint32_t bits = static_cast<uint32_t>(seed) * 0x9e3779b1u + 0x7f4a7c15u;
    bits = (bits ^ bits >> 15) * 0x85ebca6bu;
    bits = (bits ^ bits >> 13) * 0xc2b2ae35u;
    return static_cast<float>(bits >> 8) / (1 << 24);
}

// The smooth curve through two or more evenly timed keys, at `t` from 0 to 1.
template <class Keys>
auto CurveAt(const Keys& keys, float t) {
    const int count = static_cast<int>(std::size(keys));
    t = Clamp01(t) * static_cast<float>(count - 1);
    const int index = std::min(static_cast<int>(t), count - 2);
    t -= static_cast<float>(index);
    const auto& from = keys[index];
    const auto& to = keys[index + 1];
    const auto before = index > 0 ? keys[index - 1] : from * 2.0f - to;
    const auto after = index + 2 < count ? keys[index + 2] : to * 2.0f - from;
    const auto quadratic = before * 2.0f - from * 5.0f + to * 4.0f - after;
    const auto cubic = (from - to) * 3.0f + after - before;
    return from + (to - before + (quadratic + cubic * t) * t) * (0.5f * t);
}

}  // namespace art
