/*
 * Supplies the interpolation, angle, rotation and integer helpers. Angles go in and out in
 * degrees, and the angle functions build on WrapAngle, which keeps them from 0 up to but not
 * including 360. The rotation functions normalise their inputs and handle the degenerate ones,
 * such as zero or parallel vectors, separately.
 */
#include "engine/core/maths.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-6f;
constexpr float kFullTurn = 360;

// Rounding noise just below zero would otherwise read back as 359.9999.
float StableAngle(double radians) {
    constexpr double kStepsPerDegree = 1e4;
    return WrapAngle(
        static_cast<float>(std::round(glm::degrees(radians) * kStepsPerDegree) / kStepsPerDegree));
}

Vec3 AnyPerpendicular(const Vec3& direction) {
    // The cross product vanishes for parallel vectors, so a direction close to vertical is crossed
    // with kForward instead of kUp.
    return glm::normalize(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 Normalized(const Vec3& vector, const Vec3& fallback) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : fallback;
}

float WrapAngle(float degrees) {
    const float wrapped = degrees - kFullTurn * std::floor(degrees / kFullTurn);
    // For a tiny negative angle the subtraction can round to exactly 360, which becomes 0 here, as
    // does NaN. An ordinary case: -90 gives 270.
    return wrapped > 0 && wrapped < kFullTurn ? wrapped : 0.0f;
}

float DeltaAngle(float from, float to) {
    const float turn = WrapAngle(to - from);
    // Takes the shorter way round: from 350 to 10 is 20, from 10 to 350 is -20, and a half turn is
    // 180.
    return turn > kFullTurn / 2 ? turn - kFullTurn : turn;
}

Quat FromEuler(const Vec3& degrees) {
    // The rightmost factor acts first: roll about kForward, then pitch about kRight, then yaw
    // about kUp. ToEuler relies on this order.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    constexpr double kGimbalLock = 0.9999999;
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinPitch = -axes[2].y;
    // Looking straight up or down, yaw and roll turn about the same axis, so the whole turn is
    // given to yaw and roll is 0. This also keeps asin within its domain below.
    if (std::abs(sinPitch) > kGimbalLock) {
        return {sinPitch > 0 ? 90.0f : 270.0f, StableAngle(std::atan2(-axes[0].z, axes[0].x)), 0.0f};
    }
    return {StableAngle(std::asin(sinPitch)), StableAngle(std::atan2(axes[2].x, axes[2].z)),
            StableAngle(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3{0} ? kNoRotation : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return kNoRotation;
    // When up is parallel to forward their cross product has no direction, and any perpendicular
    // will do.
    const Vec3 x = Normalized(glm::cross(up, z), AnyPerpendicular(z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat RotationBetween(const Vec3& from, const Vec3& to) {
    constexpr float kOpposite = -0.999999f;
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    const float cosine = glm::dot(start, end);
    if (cosine < kOpposite) return AngleAxis(180, AnyPerpendicular(start));
    // Normalising this yields the half angle that a quaternion needs: at 90 degrees both parts
    // have length 1, giving w = 0.707, the cosine of 45. Opposite vectors would leave almost
    // nothing to normalise, hence the case above.
    return glm::normalize(Quat(1 + cosine, glm::cross(start, end)));
}

Quat Slerp(const Quat& from, const Quat& to, float fraction) {
    return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

float AngleBetween(const Quat& first, const Quat& second) {
    const Quat turn = glm::conjugate(first) * second;
    // A quaternion and its negative are the same rotation, so the absolute value keeps the result
    // within 0 to 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

int SaturatingAdd(int first, int second) {
    return Saturate(static_cast<long long>(first) + second);
}

int Saturate(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int WrapIndex(int counter, int count) {
    if (count <= 0) return 0;
    const int rest = counter % count;
    // The remainder takes the counter's sign: -1 with a count of 5 leaves -1, which becomes 4.
    return rest < 0 ? rest + count : rest;
}

}  // namespace engine
