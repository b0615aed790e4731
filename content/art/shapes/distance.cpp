/*
 * Measures signed distances to polygons, and probes distance fields for their slope and for the
 * point where they face +z.
 */
#include "content/art/shapes/distance.h"

namespace art::distance {

// Needs at least one corner, and neighbouring corners must differ, as the squared edge length is a
// divisor. Each edge crossed on one side of the point flips `inside`, so either winding works.
float Polygon(Vec2 point, std::span<const Vec2> corners) {
    float nearestSquared = 1e9f;
    bool inside = false;
    Vec2 previous = corners.back();
    for (const Vec2& corner : corners) {
        const Vec2 edge = previous - corner;
        const Vec2 offset = point - corner;
        const Vec2 gap = offset - edge * Clamp01(glm::dot(offset, edge) / glm::dot(edge, edge));
        nearestSquared = std::min(nearestSquared, glm::dot(gap, gap));
        const bool straddles = (corner.y > point.y) != (previous.y > point.y);
        // Testing `straddles` first also rules out level edges, whose edge.y would be a zero
        // divisor.
        if (straddles && offset.x < edge.x * offset.y / edge.y) inside = !inside;
        previous = corner;
    }
    return inside ? -std::sqrt(nearestSquared) : std::sqrt(nearestSquared);
}

Slope SlopeAt(const Field& field, Vec3 point, float step) {
    // The nudge keeps the gradient normalisable where the field is flat.
    Slope slope{0, {0, 1e-7f, 0}};
    // The corners sum to zero, so a constant field adds nothing to the gradient.
    for (const Vec3& corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
        const float sample = field(point + corner * step);
        slope.value += sample / 4;
        slope.gradient += corner * (sample / (4 * step));
    }
    return slope;
}

Vec3 FrontOf(const Field& field, float x, float y) {
    constexpr int kSteps = 24;
    Vec3 point(x, y, 0.3f);
    // Steps of .7 of the distance limit overshooting where blending distorts the field, and a
    // negative sample moves the point back out.
    for (int step = 0; step < kSteps; ++step) point.z -= field(point) * 0.7f;
    return point;
}

}  // namespace art::distance
