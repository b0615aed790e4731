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

// All cups look alike. The drink is an object of its own, so that it can go.
struct PartyCupModel {
    Object& cup;
    Object& drink;
};
PartyCupModel PartyCup(Object& parent, const art::Placement& placement = {});
// Sinks the drink below the cup's empty inside over `seconds`, and then hides it.
void DrinkUp(Object& drink, float seconds);
// A capsule, centred on its origin.
Object& Pill(Object& parent);

}  // namespace content::cup_mix
