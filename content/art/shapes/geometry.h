#pragma once

#include <functional>
#include <span>

#include "content/art/shapes/curves.h"
#include "engine/render/mesh_data.h"

// Plain triangle surfaces and the edits that the builders make to them. Scenes use Shape instead.
namespace art::geometry {

using engine::MeshData;
using engine::Vertex;

// Scales, then turns by Euler degrees, then moves.
Mat4 Pose(Vec3 position, Vec3 degrees = Vec3(0), Vec3 scale = Vec3(1));

MeshData Posed(const MeshData& mesh, const Mat4& pose);
// The same surface, seen from its other side.
MeshData Inverted(MeshData mesh);
MeshData TwoSided(MeshData mesh);
// The mesh and its mirror image across x = 0.
MeshData BothSides(MeshData mesh);

// Quads over rows of `columns` + 1 points each. Seen from the front, columns run from right to left and
// rows upwards. Edges that meet are shaded as one surface.
MeshData Grid(int columns, std::span<const Vec3> points);
// The points of a grid, from a function of (u, v) over [0, 1].
std::vector<Vec3> Sample(int columns, int rows, const std::function<Vec3(float, float)>& surface);
MeshData Surface(int columns, int rows, const std::function<Vec3(float, float)>& surface);

// The solids are centred on the origin unless they say otherwise.

MeshData Ellipsoid(Vec3 radii, int sides);
MeshData RoundedBox(Vec3 size, float rounding);
// Stands on the origin. The radii may differ, making a cone.
MeshData RoundedCylinder(float bottomRadius, float topRadius, float height, float rounding, int sides);
// Turns the smooth curve through (radius, height) keys about the y axis. Keys run upwards on the outside.
MeshData Lathe(std::span<const Vec2> profile, int sides);
// Follows the smooth curve through (x, y, z, radius) keys. The ends are open unless their radius is 0.
MeshData Tube(std::span<const Vec4> path, int sides);
// Lies level.
MeshData Torus(Vec2 radii, float thickness, int segments);
// An outline in the xy plane, convex or not, given depth along z.
MeshData Extrusion(std::span<const Vec2> outline, float depth);

}  // namespace art::geometry
