/*
 * Measures angles and converts rotations to vectors of degrees for the posing code.
 */
#include "engine/animation/rotations.h"

#include <cmath>

namespace engine::rotations {

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x + v.y + v.z);
}

float AngleAbout(Vec3 axis, Vec3 from, Vec3 to) {
    // Only `from` needs flattening: whatever `to` has along the axis drops out of both products.
    from = Across(from, axis);
    return glm::degrees(std::atan2(glm::dot(glm::cross(from, to), axis), glm::dot(from, to)));
}

Vec3 ToVector(Quat rotation) {
    // Both signs mean the same rotation; this one gives the shorter way, so 270 degrees becomes 90
    // the other way.
    if (rotation.w < 0) rotation = -rotation;
    const Vec3 axis(rotation.x, rotation.y, rotation.z);
    return Normalized(axis, Vec3(0)) * glm::degrees(2 * std::atan2(glm::length(axis), rotation.w));
}

Quat Limited(Quat rotation, float maxDegrees) {
    const float degrees = glm::length(ToVector(rotation));
    return degrees > maxDegrees ? Share(rotation, maxDegrees / degrees) : rotation;
}

}  // namespace engine::rotations
