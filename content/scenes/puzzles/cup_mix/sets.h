#pragma once

#include "content/scenes/stage.h"

// The two parties at which the cups are mixed, and their props. The table's middle is near the origin, and
// the company stands behind it.
namespace content::cup_mix {

inline constexpr float kTableTop = 0.9f;
// The height on a cup at which a hand closes round it.
inline constexpr float kCupGrip = 0.09f;

void BuildBeachBar(Object& parent);
void BuildLounge(Object& parent);

// All cups look alike.
Object& PartyCup(Object& parent, const art::Placement& placement = {});
// A capsule, centred on its origin.
Object& Pill(Object& parent);

}  // namespace content::cup_mix
