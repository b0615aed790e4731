#pragma once

#include "content/art/kit.h"

namespace content::money_gun {

struct ClubStyle {
    art::RoomColors colors;
    art::Paint neon;
    // The club's name, and the emoji on its walls.
    const char* name;
    const char* emblem;
};

// A dance floor from z = 1 to 5.5 with a stage behind it, and a backdrop for winners at the other end.
void NightClub(engine::Object& parent, const ClubStyle& style);

// A golden toy that points along +z, with its grip on the origin.
engine::Object& MoneyGunProp(engine::Object& parent);
inline constexpr engine::Vec3 kMuzzle{0, 0.14f, 0.42f};

}  // namespace content::money_gun
