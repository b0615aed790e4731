#include "engine/ik/look_at.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/rotations.h"
#include "engine/ik/puppet.h"

namespace engine {

using namespace engine::rotations;

namespace {

// Pitch and yaw.
constexpr Vec2 kBackRange{35, 50};
constexpr Vec2 kNeckRange{55, 80};
// Beyond this yaw one gives up turning, instead of snapping from side to side as a target passes behind.
constexpr float kGivingUpYaw = 155;
constexpr float kFurthestAim = 80;
constexpr float kFurthestRighting = 40;
constexpr int kLookRounds = 3;

// The pitch and yaw, from the chest, at which the head sees a point.
Vec2 AnglesTo(const Posture& posture, Vec3 point) {
    const Vec3 way = glm::conjugate(posture.Rotation(Bone::Chest)) *
                     (point - posture.PointOn(Bone::Head, kHeadCentreOffset));
    const float yaw = glm::degrees(std::atan2(way.x, way.z));
    return {glm::degrees(std::atan2(-way.y, std::hypot(way.x, way.z))),
            yaw * glm::smoothstep(180.0f, kGivingUpYaw, std::abs(yaw))};
}

// The rotation of the head that faces a point. It keeps its own sideways tilt, and on a leaning body it
// tries to stay upright.
Quat FacingRotation(Posture posture, Vec3 point) {
    const Quat chest = posture.Rotation(Bone::Chest);
    const float roll = ToEuler(glm::conjugate(chest) * posture.Rotation(Bone::Head)).z;
    for (int round = 0; round < kLookRounds; ++round)
        posture.TurnHeadTo(chest *
                           FromEuler({glm::clamp(AnglesTo(posture, point), -kNeckRange, kNeckRange), roll}));
    const Quat head = posture.Rotation(Bone::Head);
    const float lean = AngleAbout(head * kForward, chest * kUp, kUp);
    return head * AngleAxis(kFurthestRighting * std::sin(glm::radians(lean)), kForward);
}

}  // namespace

void LookGoal::Apply(Object& person) const {
    if (!target || !(positionWeight > 0)) return;
    auto puppet = Puppet::Of(person);
    if (!puppet) return;
    const LocalGoal goal = puppet->Resolve({target, positionWeight});
    Posture& posture = puppet->posture;

    const Quat chest = posture.Rotation(Bone::Chest);
    const Vec2 back =
        glm::clamp(AnglesTo(posture, goal.position) * Clamp01(bodyWeight), -kBackRange, kBackRange);
    puppet->Stoop(chest * FromEuler({back * goal.positionWeight, 0}) * glm::conjugate(chest));
    posture.TurnHeadTo(Slerp(posture.Rotation(Bone::Head), FacingRotation(posture, goal.position),
                             goal.positionWeight * Clamp01(headWeight)));
    puppet->Commit();
}

void LookAtIk::Solve(SolvePass pass) {
    if (pass == SolvePass::Gaze) Apply(GetObject());
}

void AimIk::Solve(SolvePass pass) {
    if (pass != SolvePass::Trunk || !target || !(positionWeight > 0)) return;
    auto puppet = Puppet::Of(GetObject());
    if (!puppet) return;
    const LocalGoal goal = puppet->Resolve({target, positionWeight});

    Vec3 origin(0);
    Vec3 direction = axis;
    if (pointer) {
        const Quat intoChest = glm::conjugate(puppet->posture.Rotation(Bone::Chest));
        origin = intoChest * (puppet->ToLocal(pointer->Position()) - puppet->posture.Position(Bone::Chest));
        direction = intoChest * puppet->ToLocal(pointer->Rotation()) * axis;
    }
    const Quat bend = puppet->FindBend(kFurthestAim, [&](const Posture& bent) {
        return RotationBetween(bent.Rotation(Bone::Chest) * direction,
                               goal.position - bent.PointOn(Bone::Chest, origin));
    });
    puppet->posture.BendBack(Share(bend, goal.positionWeight));
    puppet->Commit();
}

}  // namespace engine
