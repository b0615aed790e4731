#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/bullet/bodies.h"
#include "engine/physics/bullet/constraint.h"

namespace engine::detail {

// Keeps Bullet's world like the scenes and steps it. It does nothing while no body can move.
class Dynamics {
public:
    using Contact = std::pair<Ref<Collider>, Ref<Collider>>;

    Dynamics();

    // Takes one fixed step, and answers the contacts that began in it.
    std::vector<Contact> Step();
    void ShowPoses();

private:
    // Behaviours are known by their creation index, which is never reused and orders them alike in every run.
    using Key = std::uint64_t;
    using CollidersByBody = std::map<Key, std::vector<Collider*>>;

    CollidersByBody FollowObstacles();
    void FollowBodies(const std::vector<Rigidbody*>& moving, CollidersByBody colliders);
    void FollowJoints();
    std::shared_ptr<MovingBody> BodyOf(const Rigidbody* rigidbody) const;
    std::vector<Contact> FindNewContacts();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::map<Key, std::unique_ptr<Obstacle>> obstacles;
    std::map<Key, std::shared_ptr<MovingBody>> bodies;
    std::map<Key, std::unique_ptr<Constraint>> constraints;
    std::set<std::pair<Key, Key>> touching;
    // Something has moved or gone that a resting body may have been lying on.
    bool mustWakeAll = false;
};

}  // namespace engine::detail
