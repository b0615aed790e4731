#pragma once

#include <functional>
#include <span>

#include "content/art/shapes/curves.h"

// Signed distances, negative inside a shape: the clay that people are modelled from.
namespace art::distance {

using Field = std::function<float(Vec3)>;

// Joins two shapes with a fillet about `blend` wide.
inline float Union(float a, float b, float blend) {
    const float overlap = std::max(blend - std::abs(a - b), 0.0f) / blend;
    return std::min(a, b) - overlap * overlap * blend * 0.25f;
}

// Keeps what lies in both shapes, rounding the edge over about `blend`.
inline float Intersection(float a, float b, float blend) {
    return -Union(-a, -b, blend);
}

inline float Ellipsoid(Vec3 point, Vec3 centre, Vec3 radii) {
    const Vec3 scaled = (point - centre) / radii;
    const float reach = glm::length(scaled);
    const float slope = glm::length(scaled / radii);
    return slope < 1e-6f ? -radii.x : reach * (reach - 1) / slope;
}

// A capsule whose radius changes from one end to the other.
inline float Limb(Vec3 point, Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    const Vec3 axis = to - from;
    const float t = Clamp01(glm::dot(point - from, axis) / glm::dot(axis, axis));
    return glm::length(point - from - axis * t) - glm::mix(fromRadius, toRadius, t);
}

// The slab in which `value` lies between `low` and `high`.
inline float Between(float value, float low, float high) {
    return std::max(low - value, value - high);
}

// Folds the -x half of space onto the +x half, so that one side describes both.
inline Vec3 Folded(Vec3 point) {
    return {std::abs(point.x), point.y, point.z};
}

float Polygon(Vec2 point, std::span<const Vec2> corners);

struct Slope {
    float value;
    Vec3 gradient;
};

// The field's value and gradient, from four samples about `step` away.
Slope SlopeAt(const Field& field, Vec3 point, float step);

// Where a ray along -z through (x, y) meets the shape's front.
Vec3 FrontOf(const Field& field, float x, float y);

}  // namespace art::distance
