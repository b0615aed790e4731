#pragma once

#include "content/scenes/stage.h"

// The two places of the walk. Both run along +z, and are dressed close to the walkers, as the camera looks
// down on a narrow strip.
namespace content::omuz {

inline constexpr float kStreetLength = 36;

void HighStreet(Object& parent);
void TulipWalk(Object& parent);

}  // namespace content::omuz
