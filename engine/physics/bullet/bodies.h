#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

// The things in Bullet's world. Each is in it for as long as it exists, and keeps its shapes alive.
// The user pointer of each collision object is the Ref<Collider> that contacts are reported for.
namespace engine::detail {

// A solid collider that physics does not move.
class Obstacle {
public:
    Obstacle(btDynamicsWorld& world, Collider& collider);
    ~Obstacle();

    bool StillFits(Collider& source) const;
    // Answers whether it has moved.
    bool Follow(Collider& source);

private:
    btDynamicsWorld& world;
    Ref<Collider> collider;
    std::shared_ptr<btCollisionShape> form;
    btCollisionObject object;
};

// A rigid body that is not kinematic.
class MovingBody {
public:
    MovingBody(btDynamicsWorld& world, Rigidbody& source, const std::vector<Collider*>& colliders);
    ~MovingBody();

    bool StillFits(const std::vector<Collider*>& colliders) const;
    // Takes over what the game has set since the last step. Answers whether it was moved by hand.
    bool BeforeStep();
    void AfterStep();
    // Puts the object between the last two steps, so that it moves smoothly at any frame rate.
    void ShowPose(float stepFraction);
    // Takes over a pose that the game has given the object. Answers whether there was one.
    bool FollowObject();

    btRigidBody& Body() { return *body; }
    // A pose in the object's space, as one relative to the centre of mass.
    btTransform FrameAt(const Vec3& localPoint, const Quat& localRotation) const;
    // How many objects lie above its own.
    int Depth() const;

private:
    void BuildForm(const std::vector<Collider*>& colliders);
    btCollisionShape* CollisionForm();
    btTransform PoseOfObject() const;

    btDynamicsWorld& world;
    Ref<Rigidbody> source;
    Ref<Collider> mainCollider;
    std::vector<std::shared_ptr<btCollisionShape>> forms;
    btCompoundShape compound{false};
    std::unique_ptr<btRigidBody> body;

    Vec3 centreOfMass{0};  // from the object's origin, along its axes, in metres
    float mass;
    bool freezeRotation;
    btTransform previousPose;
    Vec3 shownPosition{0};
    Quat shownRotation = kNoRotation;
    Vec3 reportedVelocity{0};
    Vec3 reportedAngularVelocity{0};
};

}  // namespace engine::detail
