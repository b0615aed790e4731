#pragma once

#include "content/scenes/stage.h"

namespace content::blind_lick {

// The door is in the back wall, to the left of the sofa.
inline constexpr Vec3 kDoorway{-1.45f, 0, 1.7f};

// An ice-cream parlour with a sofa for three at the origin. Returns the door's leaf.
Object& Parlour(Scene& scene);

}  // namespace content::blind_lick
