#pragma once

#include "content/scenes/stage.h"

namespace content::blind_lick {

// Both places have a seat for three at the origin, and a door behind it and to its left. Both return the
// door's leaf.
inline constexpr Vec3 kDoorway{-1.45f, 0, 1.7f};

Object& Parlour(Scene& scene);
Object& Beach(Scene& scene);

}  // namespace content::blind_lick
