#pragma once

#include <cstdint>

#include "engine/core/color.h"

namespace art {

// A colour, given as an engine colour or simply as 0xRRGGBB.
struct Paint : engine::Color {
    constexpr Paint(engine::Color color) : Color(color) {}
    constexpr Paint(uint32_t rgb) : Color(Hex(rgb)) {}

    // This colour, moved `amount` of the way to another.
    constexpr Paint Mixed(Paint other, float amount) const {
        const auto mix = [amount](float from, float to) { return from + (to - from) * amount; };
        return Color{mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
    }
    constexpr Paint Lighter(float amount = 0.25f) const { return Mixed(0xffffff, amount); }
    // Darkens towards the purple of the game's shadows, as black would look dirty.
    constexpr Paint Darker(float amount = 0.2f) const { return Mixed(0x2a1440, amount); }
};

// The stuff that props are made of.
namespace paint {
inline constexpr Paint kWhite = 0xffffff;
inline constexpr Paint kCream = 0xfff3e0;
inline constexpr Paint kGold = 0xffc64a;
inline constexpr Paint kWood = 0xb9703f;
inline constexpr Paint kPaleWood = 0xe8b478;
inline constexpr Paint kSteel = 0xc8d4ec;
inline constexpr Paint kIron = 0x43406a;
inline constexpr Paint kGlass = 0xd5ecff;
inline constexpr Paint kLeaf = 0x4cbe54;
inline constexpr Paint kLampLight = 0xfff0b8;

// One of a handful of cheerful colours, for books, flowers and the like. Any index will do.
constexpr Paint Bright(int index) {
    constexpr uint32_t kColors[] = {0xff5c7a, 0xffc93c, 0x3fb8f0, 0x9a6cf0, 0xff8a3c, 0x3ccf9a, 0xff8fc8};
    return kColors[static_cast<uint32_t>(index) % 7];
}
}  // namespace paint

}  // namespace art
