#pragma once

#include "content/art/kit.h"

namespace content::swap_humans {

// A carpet runs along z to the origin. The pool lies to its left, and the dance floor to its right.
inline constexpr float kWaterLevel = -0.12f;

// Each variant has its own hour and colours.
void PoolParty(engine::Object& parent, int variant);

}  // namespace content::swap_humans
