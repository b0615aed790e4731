/*
 * Builds, tints, compares and blends colours as plain values; each operation returns a new colour
 * and leaves its operands alone. Nothing in the struct clamps, so Shaded(2) turns a part of 0.8
 * into 1.6.
 */
#pragma once

#include <cstdint>

#include "engine/core/maths.h"

namespace engine {

// An sRGB colour with straight alpha; each part runs from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // The shift binds tighter than the mask, so each byte is moved down before it is cut out:
        // 0xFF8000 gives 255, 128 and 0, hence 1, about 0.502 and 0. Bits above the low 24 are
        // ignored.
        return {static_cast<float>(rgb >> 16 & 0xff) / 255, static_cast<float>(rgb >> 8 & 0xff) / 255,
                static_cast<float>(rgb & 0xff) / 255, alpha};
    }
    static constexpr Color From(const Vec4& parts) { return {parts.x, parts.y, parts.z, parts.w}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Darker for a factor below 1, lighter above it.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Vec3 Rgb() const { return {r, g, b}; }
    constexpr Vec4 Rgba() const { return {r, g, b, a}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
};

inline Color Lerp(const Color& from, const Color& to, float fraction) {
    return Color::From(Lerp(from.Rgba(), to.Rgba(), fraction));
}

}  // namespace engine
