#pragma once

#include "content/art/shapes/place.h"

namespace art {

// A half ring of balloons, in bands of colour from `firstColor` on, that stands over a way `span` metres
// wide. It is as high as half its span.
engine::Object& BalloonArch(engine::Object& parent, const Placement& placement = {}, float span = 5,
                            int firstColor = 0);

}  // namespace art
