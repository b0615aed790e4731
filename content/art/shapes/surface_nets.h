#pragma once

#include "content/art/shapes/distance.h"
#include "content/art/shapes/geometry.h"

namespace art::geometry {

// A dense mesh of the surface where `shape` is zero, within the box from `low` to `high`. With a `mask`,
// only the part where the mask is negative is kept, and its edge is cut clean.
MeshData SurfaceNets(const distance::Field& shape, const distance::Field& mask, Vec3 low, Vec3 high,
                     float cell);

}  // namespace art::geometry
