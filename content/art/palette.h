#pragma once

#include "engine/core/color.h"

// The game's colours. Sets and props that pick from these sit well with the interface.
namespace art::palette {

using engine::Color;

inline constexpr Color kWhite = Color::Hex(0xffffff);
inline constexpr Color kCream = Color::Hex(0xfff3dc);
inline constexpr Color kLilac = Color::Hex(0xe9dcff);
inline constexpr Color kSilver = Color::Hex(0xc9c6dc);
inline constexpr Color kSlate = Color::Hex(0x7d7898);
// Outlines and text on light grounds. The game has no black.
inline constexpr Color kInk = Color::Hex(0x3b2260);
inline constexpr Color kNight = Color::Hex(0x2a1040);

inline constexpr Color kRed = Color::Hex(0xf03a4e);
inline constexpr Color kCoral = Color::Hex(0xff7a66);
inline constexpr Color kOrange = Color::Hex(0xff9028);
inline constexpr Color kGold = Color::Hex(0xffb020);
inline constexpr Color kYellow = Color::Hex(0xffe04a);
inline constexpr Color kLime = Color::Hex(0xa8f050);
inline constexpr Color kGreen = Color::Hex(0x48c030);
inline constexpr Color kTeal = Color::Hex(0x38b8b0);
inline constexpr Color kSky = Color::Hex(0x6fc8ff);
inline constexpr Color kBlue = Color::Hex(0x2f90f0);
inline constexpr Color kNavy = Color::Hex(0x2c4aa8);
inline constexpr Color kPurple = Color::Hex(0x8a50d8);
inline constexpr Color kPink = Color::Hex(0xff6fae);
inline constexpr Color kWood = Color::Hex(0xc8783c);

}  // namespace art::palette
