/*
 * Turns outlines and ready-made batches into triangles for the painter. A polygon becomes a fan
 * around its hub, with a strip along the outline whose outer vertices are transparent, so the edge
 * fades out. A triangle list hands over its batches in order.
 */
#include "engine/ui/shapes.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// The width, in canvas units, of the strip around a polygon in which it fades out.
constexpr float kFeather = 1.2f;

// Points outwards on an anticlockwise outline: a bottom edge along (1, 0) gives (0, -1). The lower
// limit on the length makes two equal points give zero instead of a division by zero.
Vec2 OutwardNormal(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return Vec2(along.y, -along.x) / std::max(glm::length(along), 1e-6f);
}

// The step from a corner that moves both of its edges out by one unit, kept short at sharp corners.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 first = OutwardNormal(before, corner);
    const Vec2 second = OutwardNormal(corner, after);
    // For normals (0, -1) and (1, 0) the step is (1, -1), which moves both edges by one. The limit
    // of 0.3 keeps the step below about 2.6 units.
    return (first + second) / std::max(1 + glm::dot(first, second), 0.3f);
}

}  // namespace

void Polygon::Paint(Painter& painter, const Box& /*bounds*/) const {
    const auto count = static_cast<std::uint32_t>(points.size());
    // The rim's alpha is multiplied by that of `color`, so fading `color` fades the whole polygon.
    const Color rim = rimColor ? rimColor->WithAlpha(rimColor->a * color.a) : color;
    // The hub is vertex 0. Point i then takes vertices 1 + 2i on the outline and 2 + 2i outside
    // it.
    std::vector<PaintVertex> vertices{{.position = hub, .color = color}};
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t next = (i + 1) % count;
        // `count` is added before the 1 is taken off because the index is unsigned and would wrap
        // at point 0.
        const Vec2 outward = Mitre(points[(i + count - 1) % count], points[i], points[next]) * kFeather;
        vertices.push_back({.position = points[i], .color = rim});
        vertices.push_back({.position = points[i] + outward, .color = rim.WithAlpha(0)});

        const std::uint32_t inner = 1 + 2 * i;
        const std::uint32_t nextInner = 1 + 2 * next;
        // One triangle of the fan, then the two halves of the strip along the same edge.
        indices.insert(indices.end(), {0, inner, nextInner, inner, inner + 1, nextInner, nextInner, inner + 1,
                                       nextInner + 1});
    }
    painter.DrawTriangles(vertices, indices, {}, nullptr);
}

Polygon& AddPolygon(Object& parent, std::string name, const Placement& placement, std::vector<Vec2> points,
                    Color color) {
    auto& polygon = AddRect(parent, std::move(name), placement).Add<Polygon>();
    // Must be taken before the points are moved away. The mean lies inside a convex outline; a
    // hollow one may need another hub.
    polygon.hub = std::accumulate(points.begin(), points.end(), Vec2()) / static_cast<float>(points.size());
    polygon.points = std::move(points);
    polygon.color = color;
    return polygon;
}

void TriangleList::Paint(Painter& painter, const Box& /*bounds*/) const {
    for (const Batch& batch : batches) {
        painter.DrawTriangles(batch.vertices, batch.indices, batch.texture,
                              batch.clip ? &*batch.clip : nullptr);
    }
}

}  // namespace engine
