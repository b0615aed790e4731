#pragma once

#include "content/art/shapes/distance.h"
#include "content/art/shapes/geometry.h"

namespace art::geometry {

// How to turn a distance field into a light mesh.
struct Sculpture {
    distance::Field shape;
    // Optional: only the surface where this is negative is kept.
    distance::Field mask;
    // A box that holds all that is kept.
    Vec3 low;
    Vec3 high;
    // The size of the smallest feature that survives.
    float cell = .01f;
    int triangles = 500;
    // How far the masked edge is folded inwards, which gives cloth a thickness.
    float hem = 0;
    // Optional: a bent copy of each point. Reducing the bent surface keeps edge loops where joints fold.
    std::function<Vec3(Vec3)> bent;
};

MeshData Sculpt(const Sculpture& sculpture);

// Drops triangles while the surface stays within about `tolerance`, a share of its longest measure.
MeshData Simplified(MeshData mesh, float tolerance);

// Drops unused vertices and orders the rest for fast drawing.
void Optimize(MeshData& mesh);

}  // namespace art::geometry
