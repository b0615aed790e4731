/*
 * Solves reaching, leaning and hip goals on a working posture in the person's own space. Callers
 * get a puppet from Of, turn goals into that space with Resolve or ToLocal, change the posture,
 * and Commit it once at the end. Leans are found by repeated trial on copies, and Stoop then
 * corrects the arms that the back has carried along.
 */
#include "engine/ik/puppet.h"

#include <algorithm>

#include "engine/animation/rotations.h"
#include "engine/ik/hand_poser.h"

namespace engine {

using namespace engine::rotations;

namespace {

constexpr float kSmallestScale = 1e-4f;
constexpr float kReachingElbowSwivel = 12;
// From the shoulder to the palm, with the elbow still a little bent.
constexpr float kEasyReach = 0.53f;
constexpr float kEasyWristReach = 0.48f;
constexpr float kFurthestLean = 55;
// The share of a lean that the head takes back, to stay upright.
constexpr float kHeadRighting = 0.5f;
// How far below its shoulder the wrist of a hanging arm is.
constexpr float kHangingDrop = 0.46f;
// A seated person's wrist that is no higher than this above the hips lies on the lap or the table.
constexpr float kRestingHeight = 0.22f;
constexpr int kHandRounds = 4;
constexpr int kBendRounds = 6;

// Turns the upper arm back by the forward part of the bend, so that a hanging arm stays hanging. A
// wrist 0.46 below the shoulder gets the full correction, one at 0.345 half, and one at 0.23 or
// less none, so raised arms go with the chest.
void KeepHanging(Posture& posture, const Posture& upright, Side side, Quat bend) {
    const Bone shoulder = OnSide(side, Bone::RightUpperArm);
    const float drop = upright.Position(shoulder).y - upright.Position(OnSide(side, Bone::RightHand)).y;
    const Vec3 sideways = posture.Rotation(Bone::Chest) * kRight;
    const float forwardBend = glm::dot(ToVector(bend), sideways);
    posture.Turn(shoulder,
                 AngleAxis(-forwardBend * glm::smoothstep(kHangingDrop / 2, kHangingDrop, drop), sideways));
}

// Puts a resting hand back where it was before the lean. The hold is full up to 0.22 above the
// hips, half at 0.275 and gone at 0.33, so a hand does not jump as it is lifted.
void KeepResting(Posture& posture, const Posture& upright, Side side) {
    const Bone hand = OnSide(side, Bone::RightHand);
    const float height = upright.Position(hand).y - upright.Position(Bone::Pelvis).y;
    const float rest = glm::smoothstep(kRestingHeight * 1.5f, kRestingHeight, height);
    // Blended before PlaceWrist, which moves the arm and would change the hand's rotation read
    // here.
    const Quat rotation = Slerp(posture.Rotation(hand), upright.Rotation(hand), rest);
    posture.PlaceWrist(side, Lerp(posture.Position(hand), upright.Position(hand), rest),
                       posture.ElbowSwivel(side));
    posture.TurnHandTo(side, rotation);
}

}  // namespace

std::optional<Puppet> Puppet::Of(Object& person) {
    Humanoid* humanoid = person.Find<Humanoid>();
    const Vec3 scale = glm::abs(person.WorldScale());
    // The absolute scale lets mirrored people through; limp or almost flat ones get no puppet, and
    // callers then leave them alone.
    if (!humanoid || humanoid->isLimp || std::min({scale.x, scale.y, scale.z}) < kSmallestScale)
        return std::nullopt;
    return Puppet(*humanoid);
}

LocalGoal Puppet::ToLocal(const LocalGoal& inWorld) const {
    const Vec3 position = ToLocal(inWorld.position);
    // Squaring also catches positions that are finite but so large that a length taken later would
    // overflow. Rotating a vector shows up a broken rotation. Either gives an empty goal.
    if (!IsFinite(position * position) || !IsFinite(inWorld.rotation * kUp)) return {};
    return {position, ToLocal(inWorld.rotation), Clamp01(inWorld.positionWeight),
            Clamp01(inWorld.rotationWeight), inWorld.curl};
}

LocalGoal Puppet::Resolve(const Goal& goal, float scale) const {
    if (!goal.IsActive()) return {};
    const Object& target = *goal.target;
    const auto* shape = target.Find<HandShape>();
    return ToLocal(LocalGoal{
        target.Position(), target.Rotation(), Clamp01(goal.positionWeight) * Clamp01(scale),
        Clamp01(goal.rotationWeight) * Clamp01(scale), shape ? std::optional(shape->curl) : std::nullopt});
}

void Puppet::ReachWithHand(Side side, const LocalGoal& goal) {
    if (!goal.IsActive()) return;
    const Bone hand = OnSide(side, Bone::RightHand);
    const Bone forearm = OnSide(side, Bone::RightForearm);
    // Blending from the present palm means that a goal with rotation only turns the hand while the
    // palm stays in place.
    const Vec3 palm = Lerp(posture.PalmPosition(side), goal.position, goal.positionWeight);
    const Quat wanted = goal.rotation * glm::conjugate(PalmRotation(side));
    const float swivel = posture.ElbowSwivel(side);

    // Placing the arm where it is untwists the forearm, which leaves the wrist's whole turn to be read.
    Quat rotation = posture.Rotation(hand);
    posture.PlaceWrist(side, posture.Position(hand), swivel);
    const Quat wristTurn = glm::conjugate(posture.Rotation(forearm)) * rotation;

    // Where the wrist must be depends on how the hand lies, and that on where the wrist is.
    const int rounds = goal.rotationWeight < 1 ? kHandRounds : 1;
    rotation = Slerp(rotation, wanted, goal.rotationWeight);
    for (int round = 0; round < rounds; ++round) {
        posture.PlaceWrist(side, palm - rotation * PalmOffset(side, posture.GetPhysique()),
                           Lerp(swivel, kReachingElbowSwivel, goal.positionWeight));
        rotation = Slerp(posture.Rotation(forearm) * wristTurn, wanted, goal.rotationWeight);
    }
    posture.TurnHandTo(side, rotation);
    if (goal.curl) posture.CurlFingers(side, Lerp(posture.FingerCurl(side), *goal.curl, goal.positionWeight));
}

void Puppet::ReachWithFoot(Side side, const LocalGoal& goal) {
    if (!goal.IsActive()) return;
    const Bone foot = OnSide(side, Bone::RightFoot);
    posture.PlaceAnkle(side, Lerp(posture.Position(foot), goal.position, goal.positionWeight),
                       posture.KneeSwivel(side));
    // Set after the ankle is placed, since moving the leg can carry the foot round with it.
    posture.SetRotation(foot, Slerp(posture.Rotation(foot), goal.rotation, goal.rotationWeight));
}

void Puppet::Stoop(Quat bend) {
    // The arms are compared with this copy, so it must be taken before the back bends.
    const Posture upright = posture;
    posture.BendBack(bend);
    for (Side side : kBothSides) {
        if (humanoid->IsSeated())
            KeepResting(posture, upright, side);
        else
            KeepHanging(posture, upright, side, bend);
    }
}

void Puppet::LeanToReach(Side side, const LocalGoal& goal) {
    if (goal.positionWeight <= 0) return;
    // The more the goal fixes the hand's rotation, the more the wrist is aimed for instead of the
    // palm. The easy reach shrinks to match: 0.53 at rotation weight 0, 0.505 at a half and 0.48
    // at 1.
    const Vec3 toPalm =
        goal.rotation * glm::conjugate(PalmRotation(side)) * PalmOffset(side, posture.GetPhysique());
    const Vec3 target = goal.position - toPalm * goal.rotationWeight;
    const float reach = Lerp(kEasyReach, kEasyWristReach, goal.rotationWeight);
    const Bone shoulder = OnSide(side, Bone::RightUpperArm);
    if (glm::distance(target, posture.Position(shoulder)) <= reach) return;

    const Quat bend = FindBend(kFurthestLean, [&](const Posture& bent) {
        const Vec3 fromBack = bent.Position(shoulder) - bent.Position(Bone::Spine);
        const Vec3 toTarget = target - bent.Position(shoulder);
        // Only what the arm lacks is asked of the back: a target 0.7 away with a reach of 0.53
        // leaves 0.17. A target within reach asks for no further bend.
        const float shortfall = std::clamp(glm::length(toTarget) - reach, 0.0f, glm::length(fromBack));
        return RotationBetween(fromBack, fromBack + Normalized(toTarget) * shortfall);
    });
    // Remembered before the stoop, so that half of the turn it gives the head can be undone.
    const Quat head = posture.Rotation(Bone::Head);
    Stoop(Share(bend, goal.positionWeight));
    posture.TurnHeadTo(Slerp(posture.Rotation(Bone::Head), head, kHeadRighting));
}

void Puppet::PlaceHips(const LocalGoal& goal) {
    if (!goal.IsActive()) return;
    posture.MoveHips(
        (goal.position - posture.Position(Bone::Pelvis)) * goal.positionWeight,
        Share(goal.rotation * glm::conjugate(posture.Rotation(Bone::Pelvis)), goal.rotationWeight));
}

// Refines a guess over six rounds. Each trial bends a fresh copy by the whole bend so far, and
// `remaining` must answer with the rotation still missing from there, not the total. The limit
// applies to the sum in each round, so the result stays within maxDegrees even for a target out of
// reach.
Quat Puppet::FindBend(float maxDegrees, const std::function<Quat(const Posture&)>& remaining) const {
    Quat bend = Limited(remaining(posture), maxDegrees);
    for (int round = 1; round < kBendRounds; ++round) {
        Posture bent = posture;
        bent.BendBack(bend);
        bend = Limited(remaining(bent) * bend, maxDegrees);
    }
    return bend;
}

// Matches direction only: the point is swung about the spine into line with the target, however
// far away that is.
Quat Puppet::BendToBring(Bone bone, Vec3 offset, Vec3 target, float maxDegrees) const {
    return FindBend(maxDegrees, [&](const Posture& bent) {
        const Vec3 pivot = bent.Position(Bone::Spine);
        return RotationBetween(bent.PointOn(bone, offset) - pivot, target - pivot);
    });
}

bool AnyIsActive(std::initializer_list<const Goal*> goals) {
    return std::ranges::any_of(goals, &Goal::IsActive);
}

void ReachWithLimbs(Object& person, const LimbGoals& goals, float weight) {
    // Checked first, so that a person without active limb goals is neither read nor committed.
    if (!AnyIsActive({&goals.leftHand, &goals.rightHand, &goals.leftFoot, &goals.rightFoot})) return;
    auto puppet = Puppet::Of(person);
    if (!puppet) return;
    puppet->ReachWithHand(Side::Left, puppet->Resolve(goals.leftHand, weight));
    puppet->ReachWithHand(Side::Right, puppet->Resolve(goals.rightHand, weight));
    puppet->ReachWithFoot(Side::Left, puppet->Resolve(goals.leftFoot, weight));
    puppet->ReachWithFoot(Side::Right, puppet->Resolve(goals.rightFoot, weight));
    puppet->Commit();
}

}  // namespace engine
