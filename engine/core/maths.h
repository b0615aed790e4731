#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is left-handed: x right, y up, z forward. Lengths are metres and angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;  // of length one

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1.0f) : 0.0f;  // NaN gives 0
}

// Blends from `from` to `to`; the fraction is clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

// Where `value` lies between `from` and `to`, clamped to [0, 1].
float InverseLerp(float from, float to, float value);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);

// The vector at length one, or `fallback` if it is too short to have a direction.
Vec3 Normalized(const Vec3& vector, const Vec3& fallback = Vec3{0});

// The same angle in [0, 360).
float WrapAngle(float degrees);
// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

// Euler angles apply z, then x, then y.
Quat FromEuler(const Vec3& degrees);
// Each angle comes back in [0, 360), with x in the half that is nearer to 0.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);

// Turns z onto `forward`, keeping y as near to `up` as it can. No rotation for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
// The shortest rotation that turns one direction onto another. No rotation if either is zero.
Quat RotationBetween(const Vec3& from, const Vec3& to);
// Blends along the shortest arc; the fraction is clamped to [0, 1].
Quat Slerp(const Quat& from, const Quat& to, float fraction);
float AngleBetween(const Quat& first, const Quat& second);

// The sum, held at the limits of int instead of overflowing.
int SaturatingAdd(int first, int second);
// The nearest value that an int can hold.
int Saturate(long long value);
// The position in a list of `count` entries that a counter points at, also for a negative counter.
int WrapIndex(int counter, int count);

}  // namespace engine
