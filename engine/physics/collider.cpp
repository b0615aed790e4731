/*
 * Gives Bullet what it needs to know of a collider: each kind works out its full extents at a
 * given scale, and Shape keeps the Bullet side in step with the collider. Enabled colliders stand
 * in a roster, which ray casts and overlap tests walk.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/roster.h"
#include "engine/physics/bullet/collider_shape.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using detail::Geometry;

Vec3 Collider::WorldCenter() const {
    return GetObject().TransformPoint(center);
}

Rigidbody* Collider::AttachedBody() const {
    return GetObject().FindInParents<Rigidbody>();
}

detail::ColliderShape& Collider::Shape() {
    // Made on first use, then brought up to date on every call.
    if (!*shape) *shape = std::make_shared<detail::ColliderShape>();
    (*shape)->Follow(*this);
    return **shape;
}

void Collider::OnEnable() {
    detail::PhysicsSystem::Get();
    Roster<Collider>::Add(*this);
}

void Collider::OnDisable() {
    Roster<Collider>::Remove(*this);
    detail::PhysicsSystem::Get().Forget(*this);
}

Geometry BoxCollider::GeometryAt(const Vec3& scale) const {
    return {.kind = Geometry::Kind::Box, .size = size * scale};
}

Geometry SphereCollider::GeometryAt(const Vec3& scale) const {
    // The largest factor keeps the sphere round: radius 0.5 at scale (1, 3, 2) gives a diameter of
    // 3.
    return {.kind = Geometry::Kind::Sphere, .size = Vec3{2 * radius * std::max({scale.x, scale.y, scale.z})}};
}

Geometry CapsuleCollider::GeometryAt(const Vec3& scale) const {
    const float width = 2 * radius * std::max(scale.x, scale.z);
    // The height includes the round ends, so it cannot be less than the width: radius 0.5 and
    // height 2 at scale (3, 1, 1) give 3 by 3, a ball.
    return {.kind = Geometry::Kind::Capsule, .size = {width, std::max(width, height * scale.y), width}};
}

Geometry MeshCollider::GeometryAt(const Vec3& scale) const {
    const bool needsHull = isConvex || AttachedBody() != nullptr;
    return {
        .kind = needsHull ? Geometry::Kind::Hull : Geometry::Kind::Triangles, .size = scale, .mesh = mesh};
}

Geometry BoxCollider2D::GeometryAt(const Vec3& scale) const {
    // The depth is the longer side, and scale.z has no part in it: size (2, 1) at scale (1, 3, 5)
    // gives (2, 3, 3).
    const Vec2 area = size * Vec2(scale);
    return {.kind = Geometry::Kind::Box, .size = {area, std::max(area.x, area.y)}};
}

}  // namespace engine
