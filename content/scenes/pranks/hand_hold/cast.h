#pragma once

#include "content/scenes/stage.h"
#include "engine/core/template.h"

namespace content::hand_hold {

// A wedding march.
inline constexpr float kWalkSpeed = 0.44f;
// From the groom to the bride, who is on his left.
inline constexpr float kCoupleGap = 0.7f;

// Templates with a Visuals on their root. The woman plays both the bride and the player.
Template ManTemplate();
Template WomanTemplate();

// Someone who sits and watches, with the triggers "clap" and "gasp".
Animator& Guest(Object& parent, const art::Placement& seat, int number);

}  // namespace content::hand_hold
