/*
 * Brings Bullet's world into line with the colliders, rigidbodies and joints, steps it and reports
 * new contacts. Each pass over obstacles, bodies or joints swaps its map for an empty one, takes
 * back the entries that still fit, builds the others, and lets the leftovers go. The order is
 * fixed: obstacles first, which also sorts colliders by body, then bodies, then joints, which look
 * bodies up. mustWakeAll gathers changes from these and from ShowPoses until the next step wakes
 * every body.
 */
#include "engine/physics/bullet/dynamics.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/roster.h"
#include "engine/physics/bullet/collider_shape.h"

namespace engine::detail {
namespace {

// Two half steps keep fast, small props from passing through thin floors.
constexpr int kSubsteps = 2;

bool CanMove(const Rigidbody* body) {
    // A collider whose body fails this is treated as an obstacle, so kinematic bodies still block
    // others.
    return body && body->IsLive() && !body->isKinematic;
}

std::vector<Rigidbody*> MovingRigidbodies() {
    std::vector<Rigidbody*> moving = Roster<Rigidbody>::All();
    std::erase_if(moving, [](const Rigidbody* body) { return !CanMove(body); });
    return moving;
}

// Takes the entry out of the map; null if there is none.
template <class Map>
typename Map::mapped_type Take(Map& map, std::uint64_t key) {
    auto node = map.extract(key);
    return node ? std::move(node.mapped()) : nullptr;
}

const Ref<Collider>& ColliderOf(const btCollisionObject* object) {
    // Holds only because Obstacle and MovingBody both store the address of a Ref<Collider>; the
    // Ref itself may be null.
    return *static_cast<const Ref<Collider>*>(object->getUserPointer());
}

}  // namespace

Dynamics::Dynamics() {
    world.setForceUpdateAllAabbs(false);
}

std::vector<Dynamics::Contact> Dynamics::Step() {
    const std::vector<Rigidbody*> moving = MovingRigidbodies();
    if (moving.empty()) {
        constraints.clear();
        bodies.clear();
        obstacles.clear();
        // Forgotten too, so that a pair still touching when a body can move again counts as new.
        touching.clear();
        return {};
    }

    FollowBodies(moving, FollowObstacles());
    FollowJoints();
    if (std::exchange(mustWakeAll, false)) {
        for (const auto& [key, body] : bodies) body->Body().activate();
    }
    // The 0 tells Bullet to take the given time as one step, without splitting it or carrying any
    // over.
    for (int substep = 0; substep < kSubsteps; ++substep)
        world.stepSimulation(Time::kFixedStep / kSubsteps, 0);
    for (const auto& [key, body] : bodies) body->AfterStep();
    return FindNewContacts();
}

void Dynamics::ShowPoses() {
    std::vector<MovingBody*> shown;
    for (const Rigidbody* rigidbody : MovingRigidbodies()) {
        if (const auto body = BodyOf(rigidbody)) shown.push_back(body.get());
    }
    // Has to finish for every body before any is placed: placing a parent moves its children,
    // which would then look moved by the game.
    for (MovingBody* body : shown) mustWakeAll |= body->FollowObject();
    // Parents first, since placing one carries its children along.
    std::stable_sort(shown.begin(), shown.end(), [](const MovingBody* first, const MovingBody* second) {
        return first->Depth() < second->Depth();
    });
    for (MovingBody* body : shown) body->ShowPose(Time::FixedStepFraction());
}

Dynamics::CollidersByBody Dynamics::FollowObstacles() {
    CollidersByBody carried;
    auto earlier = std::exchange(obstacles, {});
    for (Collider* collider : Roster<Collider>::All()) {
        if (collider->isTrigger || !collider->Shape().Form()) continue;
        if (const Rigidbody* body = collider->AttachedBody(); CanMove(body)) {
            carried[body->CreationIndex()].push_back(collider);
            continue;
        }
        auto obstacle = Take(earlier, collider->CreationIndex());
        if (obstacle && obstacle->StillFits(*collider)) {
            mustWakeAll |= obstacle->Follow(*collider);
        } else {
            obstacle = std::make_unique<Obstacle>(world, *collider);
            mustWakeAll = true;
        }
        obstacles[collider->CreationIndex()] = std::move(obstacle);
    }
    // Whatever is left is no longer an obstacle, and something may have rested on it.
    mustWakeAll |= !earlier.empty();
    return carried;
}

void Dynamics::FollowBodies(const std::vector<Rigidbody*>& moving, CollidersByBody colliders) {
    auto earlier = std::exchange(bodies, {});
    for (Rigidbody* rigidbody : moving) {
        const Key key = rigidbody->CreationIndex();
        auto body = Take(earlier, key);
        if (!body || !body->StillFits(colliders[key])) {
            // A constraint may still hold the body replaced here and so keep it in the world,
            // until FollowJoints drops that constraint before the step.
            body = std::make_shared<MovingBody>(world, *rigidbody, colliders[key]);
            mustWakeAll = true;
        }
        mustWakeAll |= body->BeforeStep();
        bodies[key] = std::move(body);
    }
    mustWakeAll |= !earlier.empty();
}

void Dynamics::FollowJoints() {
    auto earlier = std::exchange(constraints, {});
    for (const DrivenJoint* joint : Roster<DrivenJoint>::All()) {
        const auto body = BodyOf(joint->connectedBody.Get());
        if (!body) continue;
        auto constraint = Take(earlier, joint->CreationIndex());
        if (!constraint || !constraint->Joins(body, nullptr))
            constraint = std::make_unique<Constraint>(world, *joint, body);
        constraint->Follow(*joint);
        constraints[joint->CreationIndex()] = std::move(constraint);
    }
    for (const LimitedJoint* joint : Roster<LimitedJoint>::All()) {
        const auto body = BodyOf(joint->GetObject().Find<Rigidbody>());
        const auto connected = BodyOf(joint->connectedBody.Get());
        if (!body || !connected) continue;
        auto constraint = Take(earlier, joint->CreationIndex());
        // A rebuilt body is another pointer, so Joins fails and the constraint is built anew.
        if (!constraint || !constraint->Joins(body, connected)) {
            constraint = std::make_unique<Constraint>(world, *joint, body, connected);
        }
        constraints[joint->CreationIndex()] = std::move(constraint);
    }
}

std::shared_ptr<MovingBody> Dynamics::BodyOf(const Rigidbody* rigidbody) const {
    const auto found = rigidbody ? bodies.find(rigidbody->CreationIndex()) : bodies.end();
    return found == bodies.end() ? nullptr : found->second;
}

std::vector<Dynamics::Contact> Dynamics::FindNewContacts() {
    std::vector<Contact> begun;
    const auto earlier = std::exchange(touching, {});
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        const Ref<Collider>& first = ColliderOf(manifold.getBody0());
        const Ref<Collider>& second = ColliderOf(manifold.getBody1());
        // Bullet also keeps manifolds for pairs that are merely near each other, with no contacts
        // in them.
        if (manifold.getNumContacts() == 0 || !first || !second) continue;
        // Sorted, so that 7 touching 3 and 3 touching 7 are one pair.
        const std::pair<Key, Key> pair = std::minmax({first->CreationIndex(), second->CreationIndex()});
        // The insert comes first so that a lasting contact is remembered even when it is not
        // reported; it also drops a second manifold of the same pair.
        if (touching.insert(pair).second && !earlier.contains(pair)) begun.emplace_back(first, second);
    }
    return begun;
}

}  // namespace engine::detail
