#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>
#include <optional>

#include "engine/physics/collider.h"

namespace engine::detail {

// A collider as Bullet sees it: a shape with the scale built in, and a pose in the world.
class ColliderShape {
public:
    struct Hit {
        float distance;
        Vec3 normal;
    };

    // Takes over the collider's present form and pose.
    void Follow(const Collider& collider);

    // Null while the collider has no volume. A change of form makes a new one; the old one lives on
    // for whoever still holds it.
    const std::shared_ptr<btCollisionShape>& Form() const { return form; }
    const btTransform& Pose() const { return pose; }

    bool BoundsMeet(const ColliderShape& other) const {
        return glm::all(glm::lessThanEqual(low, other.high)) &&
               glm::all(glm::lessThanEqual(other.low, high)) && form && other.form;
    }
    std::optional<Hit> Cast(const Ray& ray, float maxDistance) const;

private:
    struct MeshForms;

    std::shared_ptr<btCollisionShape> MakeForm();

    std::optional<Geometry> geometry;
    std::shared_ptr<MeshForms> meshForms;
    std::shared_ptr<btCollisionShape> form;
    btTransform pose = btTransform::getIdentity();
    Vec3 low{0};
    Vec3 high{0};
};

}  // namespace engine::detail
