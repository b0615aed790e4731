#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/bullet/bodies.h"
#include "engine/physics/joints.h"

namespace engine::detail {

// A joint in Bullet's world, for as long as it exists. It keeps the bodies that it joins alive.
class Constraint {
public:
    using BodyPointer = std::shared_ptr<MovingBody>;

    Constraint(btDynamicsWorld& world, const DrivenJoint& joint, BodyPointer body);
    Constraint(btDynamicsWorld& world, const LimitedJoint& joint, BodyPointer body, BodyPointer connected);
    ~Constraint();

    bool Joins(const BodyPointer& first, const BodyPointer& second) const {
        return body == first && connected == second;
    }
    // Moves the springs' far end to the joint's object.
    void Follow(const DrivenJoint& joint);

private:
    btDynamicsWorld& world;
    BodyPointer body;
    BodyPointer connected;
    btRigidBody ground{0, nullptr, nullptr};
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

}  // namespace engine::detail
