/*
 * Turns one part of a recipe into finished vertices. `Surface` builds the bare solid in its own
 * space, reading `size` and `points` according to the kind; `Painted` poses it and then writes
 * colour, gloss, emission and slot into the vertices.
 */
#include "content/art/shapes/geometry.h"
#include "content/art/shapes/shape.h"

namespace art {
namespace {

// Enough sides for a circle of this radius to look round from a few metres away.
int SidesFor(float radius) {
    // Doubling a whole number keeps the count even: radius .25 gives 2 * int(10.5) = 20 sides.
    return std::clamp(2 * static_cast<int>(2 + 17 * std::sqrt(radius)), 6, 48);
}

float Largest(const std::vector<Vec4>& points, int component) {
    float largest = 0;
    for (const Vec4& point : points) largest = std::max(largest, point[component]);
    return largest;
}

}  // namespace

engine::MeshData Shape::Part::Surface() const {
    const Vec4 size = settings.size;
    // The cube root of the volume factor is the mean stretch, so a part scaled by 2 has
    // determinant 8 and gets sides for twice its radius. `abs` is for mirrored parts, whose
    // determinant is negative.
    const float scale = std::cbrt(std::abs(glm::determinant(settings.pose)));
    const auto sides = [&](float radius) {
        return settings.sides > 0 ? settings.sides : SidesFor(radius * scale);
    };
    const std::vector<Vec2> flat(points.begin(), points.end());
    switch (settings.kind) {
        case Kind::Box: return geometry::RoundedBox(Vec3(size), size.w);
        case Kind::Ball:
            return geometry::Ellipsoid(Vec3(size), sides(std::min(std::max({size.x, size.y, size.z}), .3f)));
        case Kind::Ring: return geometry::Torus(Vec2(size.x), size.y, sides(size.x * 1.5f));
        case Kind::Cylinder:
            return geometry::RoundedCylinder(size.x, size.y, size.z, size.w, sides(std::max(size.x, size.y)));
        case Kind::Lathe: return geometry::Lathe(flat, sides(Largest(points, 0)));
        case Kind::Tube: return geometry::Tube(points, sides(Largest(points, 3)));
        case Kind::Loft:
            return geometry::Grid(static_cast<int>(size.x), std::vector<Vec3>(points.begin(), points.end()));
        case Kind::Extrusion: return geometry::Extrusion(flat, size.x);
    }
    return {};
}

engine::MeshData Shape::Part::Painted() const {
    engine::MeshData mesh = geometry::Posed(Surface(), settings.pose);
    const engine::MeshBounds bounds = mesh.Bounds();
    // Measured after posing, so a fade follows the part's height as it stands. The floor keeps a
    // level part, with height 0, from dividing by zero; it takes the lower colour.
    const float height = std::max(bounds.Size().y, 1e-6f);
    for (engine::Vertex& vertex : mesh.vertices) {
        vertex.color = settings.color.Mixed(settings.topColor, (vertex.position.y - bounds.min.y) / height);
        vertex.gloss = settings.gloss;
        vertex.emission = settings.emission;
        vertex.slot = static_cast<uint8_t>(settings.slot);
    }
    return settings.faces == 2 ? geometry::TwoSided(std::move(mesh)) : mesh;
}

}  // namespace art
