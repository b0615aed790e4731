/*
 * Builds a Bullet spring constraint for a joint and keeps it in the world until it is destroyed. A
 * driven joint pulls its body by springs towards ground, a private body of no mass that stays
 * outside the world and moves only by Follow; a limited joint ties two moving bodies at a pivot
 * and bounds their angles. Frames come from MovingBody::FrameAt, because Bullet wants them
 * relative to the centre of mass.
 */
#include "engine/physics/bullet/constraint.h"

#include "engine/core/object.h"
#include "engine/physics/bullet/convert.h"

namespace engine::detail {
namespace {

// Bullet numbers a joint's freedoms: three slides, then three turns.
constexpr int kFirstTurn = 3;
constexpr int kFreedoms = 6;

}  // namespace

Constraint::Constraint(btDynamicsWorld& world, const DrivenJoint& joint, BodyPointer driven)
    : world(world), body(std::move(driven)) {
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        ground, body->Body(), btTransform::getIdentity(), body->FrameAt(joint.anchor, joint.anchorRotation));
    for (int freedom = 0; freedom < kFreedoms; ++freedom) {
        const JointDrive& drive = freedom < kFirstTurn ? joint.positionDrive : joint.rotationDrive;
        constraint->setLimit(freedom, 1, -1);  // a lower limit above the upper one means none
        constraint->enableSpring(freedom, true);
        constraint->setStiffness(freedom, drive.spring);
        constraint->setDamping(freedom, drive.damper);
    }
    world.addConstraint(constraint.get());
}

Constraint::Constraint(btDynamicsWorld& world, const LimitedJoint& joint, BodyPointer own, BodyPointer other)
    : world(world), body(std::move(own)), connected(std::move(other)) {
    const Vec3 pivot = joint.connectedBody->GetObject().InverseTransformPoint(joint.GetObject().Position());
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(connected->Body(), body->Body(),
                                                                  connected->FrameAt(pivot, joint.axes),
                                                                  body->FrameAt(Vec3{0}, joint.axes));
    // Bullet measures how the first body is turned against the second: the opposite of our angles.
    constraint->setAngularLowerLimit(ToBullet(glm::radians(-joint.maxAngles)));
    // Negating swaps the ends: -10 to 45 degrees becomes -45 to 10.
    constraint->setAngularUpperLimit(ToBullet(glm::radians(-joint.minAngles)));
    world.addConstraint(constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
}

Constraint::~Constraint() {
    world.removeConstraint(constraint.get());
}

void Constraint::Follow(const DrivenJoint& joint) {
    // Ground sits at the world's origin until the first call, so this has to run before the world
    // steps.
    ground.setCenterOfMassTransform(ToBullet(joint.GetObject().Position(), joint.GetObject().Rotation()));
    // Moving ground wakes nothing, as it is outside the world, so the body is woken by hand.
    body->Body().activate();
}

}  // namespace engine::detail
