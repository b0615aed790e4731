#pragma once

#include <vector>

#include "content/scenes/stage.h"

// The two places of the walk. Both run from behind the origin towards the camera, along -z.
namespace content::hand_hold {

inline constexpr float kAisleLength = 12;

// A bench for each of the guests stands here in both places.
std::vector<art::Placement> GuestSeats();

void GardenWedding(Object& parent);
void SunsetPier(Object& parent);

}  // namespace content::hand_hold
