#pragma once

#include <limits>
#include <optional>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Ref<Object> object;  // the collider's
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// The nearest enabled collider on the ray, triggers included, at the pose that its object has right now.
// A collider that the ray starts in is not hit.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kUnlimited, LayerMask layers = kAllLayers);

// What lies under a screen point as the main camera sees it; nothing if there is no camera.
std::optional<RayHit> RaycastFromScreen(const Vec2& screenPoint, float maxDistance = kUnlimited);

}  // namespace Physics
}  // namespace engine
