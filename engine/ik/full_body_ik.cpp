/*
 * Pulls a body towards weighted goals in two passes. The trunk pass places the hips, shifts them
 * for the thighs, bends the back for the shoulders and leans for the hands, then commits the
 * puppet. The limb pass gives the hand and foot goals to ReachWithLimbs. Each trunk step starts
 * from the posture the previous one left, so their order affects the result.
 */
#include "engine/ik/full_body_ik.h"

#include <stdexcept>

#include "engine/animation/rotations.h"
#include "engine/ik/puppet.h"

namespace engine {
namespace {

constexpr float kFurthestShoulderBend = 50;

void PlaceThigh(Puppet& puppet, Side side, const LocalGoal& goal) {
    if (goal.positionWeight <= 0) return;
    // Measured afresh for each side, so the second thigh sees the shift made for the first. A
    // thigh 0.2 away from its goal at weight 0.5 asks for a hip shift of 0.1.
    const Vec3 offset = goal.position - puppet.posture.Position(OnSide(side, Bone::RightThigh));
    puppet.posture.MoveHips(offset * goal.positionWeight, kNoRotation);
}

void PlaceShoulder(Puppet& puppet, Side side, const LocalGoal& goal) {
    if (goal.positionWeight <= 0) return;
    const Quat bend =
        puppet.BendToBring(OnSide(side, Bone::RightUpperArm), Vec3(0), goal.position, kFurthestShoulderBend);
    // The weight is applied to the finished bend, after the limit, and not to the goal's position.
    puppet.posture.BendBack(rotations::Share(bend, goal.positionWeight));
}

}  // namespace

Goal& FullBodyIk::GoalOf(Effector effector) {
    switch (effector) {
        case Effector::Body: return body;
        case Effector::LeftShoulder: return leftShoulder;
        case Effector::RightShoulder: return rightShoulder;
        case Effector::LeftThigh: return leftThigh;
        case Effector::RightThigh: return rightThigh;
        case Effector::LeftHand: return leftHand;
        case Effector::RightHand: return rightHand;
        case Effector::LeftFoot: return leftFoot;
        case Effector::RightFoot: return rightFoot;
    }
    // Reached only by a value cast from a number that names no effector.
    throw std::out_of_range("Effectors are numbered from 0 to 8.");
}

void FullBodyIk::Solve(SolvePass pass) {
    if (pass == SolvePass::Trunk) SolveTrunk();
    if (pass == SolvePass::Limbs)
        ReachWithLimbs(GetObject(), {leftHand, rightHand, leftFoot, rightFoot}, weight);
}

void FullBodyIk::SolveTrunk() {
    // Hand goals count because the trunk leans towards them. Foot goals do not, so with those
    // alone the trunk stays untouched and no puppet is fetched.
    if (!AnyIsActive({&body, &leftThigh, &rightThigh, &leftShoulder, &rightShoulder, &leftHand, &rightHand}))
        return;
    auto puppet = Puppet::Of(GetObject());
    if (!puppet) return;
    puppet->PlaceHips(puppet->Resolve(body, weight));
    PlaceThigh(*puppet, Side::Left, puppet->Resolve(leftThigh, weight));
    PlaceThigh(*puppet, Side::Right, puppet->Resolve(rightThigh, weight));
    PlaceShoulder(*puppet, Side::Left, puppet->Resolve(leftShoulder, weight));
    PlaceShoulder(*puppet, Side::Right, puppet->Resolve(rightShoulder, weight));
    for (Side side : kBothSides) puppet->LeanToReach(side, puppet->Resolve(Hand(side), weight));
    puppet->Commit();
}

}  // namespace engine
