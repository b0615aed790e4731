#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/maths.h"
#include "engine/physics/listeners.h"
#include "engine/render/mesh.h"

namespace engine {

class Rigidbody;

namespace detail {

class ColliderShape;

// A collider's form at its object's present scale.
struct Geometry {
    enum class Kind { Box, Sphere, Capsule, Hull, Triangles };

    Kind kind = Kind::Box;
    Vec3 size{1};  // the full extents; for a mesh, its scale
    Mesh mesh;

    bool operator==(const Geometry&) const = default;
};

}  // namespace detail

// A volume that follows its object's pose and scale. Switch it off with SetEnabled.
// At scale zero it is as good as switched off.
class Collider : public Behaviour {
public:
    // A trigger reports overlaps instead of pushing back. Rays and the pointer still hit it.
    bool isTrigger = false;
    // Where the volume lies in its object's space.
    Vec3 center{0};
    Quat rotation = kNoRotation;
    float friction = 0.7f;

    Vec3 WorldCenter() const;
    // The rigid body on its object or the nearest one above; null if there is none.
    Rigidbody* AttachedBody() const;

    // For the physics systems: the Bullet side, brought up to date.
    detail::ColliderShape& Shape();
    virtual detail::Geometry GeometryAt(const Vec3& scale) const = 0;
    virtual bool Is2D() const { return false; }

private:
    void OnEnable() override;
    void OnDisable() override;

    NotCopied<std::shared_ptr<detail::ColliderShape>> shape;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(const Vec3& size = Vec3{1}) : size(size) {}
    detail::Geometry GeometryAt(const Vec3& scale) const override;

    Vec3 size;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : radius(radius) {}
    detail::Geometry GeometryAt(const Vec3& scale) const override;

    float radius;
};

// Stands along y. The height includes the round ends.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2) : radius(radius), height(height) {}
    detail::Geometry GeometryAt(const Vec3& scale) const override;

    float radius;
    float height;
};

// The mesh may be replaced at any time, for instance by one baked from a deformed renderer.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(Mesh mesh = {}) : mesh(std::move(mesh)) {}
    detail::Geometry GeometryAt(const Vec3& scale) const override;

    Mesh mesh;
    // Wraps the mesh in a hull. On a rigid body it always is.
    bool isConvex = false;
};

// A rectangle in the world's x-y plane, at any depth; it also works on an interface canvas. It is a trigger
// that meets only its own kind, and rays pass through it.
class BoxCollider2D : public Collider {
public:
    explicit BoxCollider2D(const Vec2& size = Vec2{1}) : size(size) { isTrigger = true; }
    detail::Geometry GeometryAt(const Vec3& scale) const override;
    bool Is2D() const override { return true; }

    Vec2 size;
};

}  // namespace engine
