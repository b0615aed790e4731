/*
 * Mirrors colliders and rigidbodies in Bullet's world. An obstacle only takes in its collider's
 * pose. A moving body works both ways: BeforeStep pushes the game's values in, the world steps,
 * AfterStep reads the speeds back, and ShowPose places the object between previousPose and the
 * body's present pose. Bullet places a body by its centre of mass, so PoseOfObject and ShowPose
 * convert by centreOfMass in opposite directions. Forms and mass are taken in only on
 * construction, so a false StillFits calls for a new instance.
 */
#include "engine/physics/bullet/bodies.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/bullet/collider_shape.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/physics.h"

namespace engine::detail {
namespace {

constexpr float kLightestMass = 0.001f;
// Less than this is rounding, not a move by the game.
constexpr float kSmallestMove = 1e-3f;
constexpr float kSmallestTurn = 0.1f;
// Bullet's own thresholds freeze small props in mid-topple.
constexpr float kRestingSpeed = 0.08f;
constexpr float kRestingSpin = 0.3f;

}  // namespace

Obstacle::Obstacle(btDynamicsWorld& world, Collider& collider)
    : world(world), collider(collider), form(collider.Shape().Form()) {
    object.setCollisionShape(form.get());
    object.setWorldTransform(collider.Shape().Pose());
    object.setFriction(collider.friction);
    // Contacts read this pointer back as a Ref<Collider>, so it must be the address of the member,
    // and the obstacle must stay where it was built.
    object.setUserPointer(&this->collider);
    // Bullet skips pairs in which both sides sleep, so a resting body on an obstacle costs no
    // contact tests.
    object.setActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
}

Obstacle::~Obstacle() {
    world.removeCollisionObject(&object);
}

bool Obstacle::StillFits(Collider& source) const {
    // Comparing addresses is enough: a changed geometry gets a new form, and holding the old one
    // keeps its address from being used again.
    return source.Shape().Form() == form;
}

bool Obstacle::Follow(Collider& source) {
    const btTransform& pose = source.Shape().Pose();
    if (pose == object.getWorldTransform()) return false;
    object.setWorldTransform(pose);
    // The step does not refresh the bounds of a sleeping object, so without this the broadphase
    // would go on using the old place.
    world.updateSingleAabb(&object);
    return true;
}

MovingBody::MovingBody(btDynamicsWorld& world, Rigidbody& source, const std::vector<Collider*>& colliders)
    : world(world), source(source), mass(source.mass), freezeRotation(source.freezeRotation) {
    BuildForm(colliders);
    // Bullet takes a mass of zero as immovable, so 0 becomes 0.001 here, while mass keeps the raw
    // value for StillFits.
    const float usableMass = std::max(mass, kLightestMass);
    btVector3 inertia(usableMass, usableMass, usableMass);
    if (!colliders.empty()) compound.calculateLocalInertia(usableMass, inertia);

    btRigidBody::btRigidBodyConstructionInfo info(usableMass, nullptr, CollisionForm(), inertia);
    info.m_startWorldTransform = previousPose = PoseOfObject();
    info.m_friction = mainCollider ? mainCollider->friction : 0.0f;
    info.m_linearSleepingThreshold = kRestingSpeed;
    info.m_angularSleepingThreshold = kRestingSpin;
    body = std::make_unique<btRigidBody>(info);
    body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    body->setAngularFactor(freezeRotation ? 0.0f : 1.0f);
    body->setUserPointer(&mainCollider);
    world.addRigidBody(body.get());

    shownPosition = source.GetObject().Position();
    shownRotation = source.GetObject().Rotation();
}

MovingBody::~MovingBody() {
    world.removeRigidBody(body.get());
}

void MovingBody::BuildForm(const std::vector<Collider*>& colliders) {
    if (colliders.empty()) {
        compound.recalculateLocalAabb();
        return;
    }
    const Object& object = source->GetObject();
    Vec3 sum{0};
    // Each collider counts the same, whatever its size: centres 1 m and 3 m along the object's x
    // axis put the centre of mass at 2 m. The conjugate turns the world offset back into the
    // object's axes.
    for (const Collider* collider : colliders) sum += collider->WorldCenter() - object.Position();
    centreOfMass = glm::conjugate(object.Rotation()) * (sum / static_cast<float>(colliders.size()));

    mainCollider = colliders.front();
    for (Collider* collider : colliders) {
        const ColliderShape& shape = collider->Shape();
        forms.push_back(shape.Form());
        compound.addChildShape(PoseOfObject().inverseTimes(shape.Pose()), shape.Form().get());
    }
}

btCollisionShape* MovingBody::CollisionForm() {
    // A lone collider centred on the body collides by itself, which spares each contact a walk through the
    // compound's children. The compound still gives the body its inertia.
    constexpr float kSmallestOffset = 1e-5f;
    if (compound.getNumChildShapes() != 1) return &compound;
    const btTransform& offset = compound.getChildTransform(0);
    const btQuaternion turn = offset.getRotation();
    // The vector part of a quaternion has the length sin(angle / 2), so it is zero without a turn;
    // one degree gives about 0.0087 and keeps the compound.
    const bool isCentred = offset.getOrigin().length() < kSmallestOffset &&
                           btVector3(turn.x(), turn.y(), turn.z()).length() < kSmallestOffset;
    return isCentred ? compound.getChildShape(0) : &compound;
}

btTransform MovingBody::PoseOfObject() const {
    const Object& object = source->GetObject();
    return ToBullet(object.Position() + object.Rotation() * centreOfMass, object.Rotation());
}

bool MovingBody::StillFits(const std::vector<Collider*>& colliders) const {
    return mass == source->mass && freezeRotation == source->freezeRotation &&
           std::equal(forms.begin(), forms.end(), colliders.begin(), colliders.end(),
                      [](const auto& form, Collider* collider) { return form == collider->Shape().Form(); });
}

bool MovingBody::FollowObject() {
    const Object& object = source->GetObject();
    // Compared with the pose last shown, not with the body's: ShowPose leaves the object short of
    // the body's pose, and that gap is not a move.
    if (glm::distance(object.Position(), shownPosition) < kSmallestMove &&
        AngleBetween(object.Rotation(), shownRotation) < kSmallestTurn) {
        return false;
    }
    shownPosition = object.Position();
    shownRotation = object.Rotation();
    // Moving previousPose too makes ShowPose start at the new place and not sweep across the jump.
    previousPose = PoseOfObject();
    body->setCenterOfMassTransform(previousPose);
    body->activate();
    return true;
}

bool MovingBody::BeforeStep() {
    const btVector3 gravity = ToBullet(source->useGravity ? Physics::kGravity : Vec3{0});
    // Only a value that the game has changed since AfterStep wakes the body; waking it regardless
    // would never let it come to rest.
    if (source->velocity != reportedVelocity || source->angularVelocity != reportedAngularVelocity ||
        gravity != body->getGravity()) {
        body->activate();
    }
    body->setGravity(gravity);
    body->setLinearVelocity(ToBullet(source->velocity));
    body->setAngularVelocity(ToBullet(glm::radians(source->angularVelocity)));
    body->setDamping(source->linearDamping, source->angularDamping);

    const bool wasMoved = FollowObject();
    previousPose = body->getWorldTransform();
    return wasMoved;
}

void MovingBody::AfterStep() {
    source->velocity = reportedVelocity = FromBullet(body->getLinearVelocity());
    source->angularVelocity = reportedAngularVelocity = glm::degrees(FromBullet(body->getAngularVelocity()));
}

void MovingBody::ShowPose(float stepFraction) {
    const btTransform& pose = body->getWorldTransform();
    const Vec3 centre =
        Lerp(FromBullet(previousPose.getOrigin()), FromBullet(pose.getOrigin()), stepFraction);
    const Quat rotation =
        Slerp(FromBullet(previousPose.getRotation()), FromBullet(pose.getRotation()), stepFraction);

    Object& object = source->GetObject();
    // The centre is blended and the origin worked out from it, so that a spinning body turns about
    // its centre of mass.
    object.SetPosition(centre - rotation * centreOfMass);
    object.SetRotation(rotation);
    shownPosition = object.Position();
    shownRotation = object.Rotation();
}

btTransform MovingBody::FrameAt(const Vec3& localPoint, const Quat& localRotation) const {
    // With a point at 1, a scale of 2 and a centre of mass at 0.5, the frame lies at 1.5.
    return ToBullet(localPoint * source->GetObject().WorldScale() - centreOfMass, localRotation);
}

int MovingBody::Depth() const {
    int depth = 0;
    for (const Object* above = source->GetObject().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

}  // namespace engine::detail
