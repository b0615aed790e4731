#pragma once

#include "engine/core/maths.h"

// The geometry that posing needs beyond the engine's own. Angles are degrees.
namespace engine::rotations {

bool IsFinite(Vec3 v);

// The part of a vector that is square to a unit axis.
inline Vec3 Across(Vec3 v, Vec3 axis) {
    return v - axis * glm::dot(v, axis);
}

// The signed angle from one vector to another, seen along a unit axis.
float AngleAbout(Vec3 axis, Vec3 from, Vec3 to);

// A rotation as its axis scaled by its angle, which blends linearly, and back.
Vec3 ToVector(Quat rotation);
inline Quat FromVector(Vec3 vector) {
    return AngleAxis(glm::length(vector), vector);
}

// A share of a rotation, and a rotation cut down to a largest angle.
inline Quat Share(Quat rotation, float share) {
    return FromVector(ToVector(rotation) * share);
}
Quat Limited(Quat rotation, float maxDegrees);

}  // namespace engine::rotations
