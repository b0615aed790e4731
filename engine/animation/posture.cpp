/*
 * Keeps each joint's position and rotation in the root's space and bends them in place. Turn and
 * Move carry a whole branch of the skeleton, and nearly all other posing is built on them. Arms
 * and legs share one two-bone solver: Arm or Leg describes the limb relative to the chest or
 * pelvis, Place aims it and Swivel reads its bend back. Since a limb is described from its
 * carrier's present rotation, turn the back or hips before placing hands or feet.
 */
#include "engine/animation/posture.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/rotations.h"

namespace engine {

using namespace engine::rotations;

namespace {

constexpr float kFistDegrees = 92;
// A limb never locks straight or folds flat, so the way that its joint bends stays defined.
constexpr float kLongestReach = 0.9995f;
constexpr float kShortestReach = 0.2f;

// Collects the branch in one pass, with one bit for each bone already in it. From Chest, the neck
// and both upper arms join through their parent, and the forearms through them, while the thighs
// stay out because the pelvis is not marked. This needs parents to come before children and no
// more bones than an unsigned has bits.
template <typename Visit>
void ForBoneAndBelow(Bone top, Visit visit) {
    unsigned below = 1u << IndexOf(top);
    visit(IndexOf(top));
    for (std::size_t i = IndexOf(top) + 1; i < kBoneCount; ++i) {
        if (!(below >> IndexOf(ParentOf(BoneAt(i))) & 1u)) continue;
        below |= 1u << i;
        visit(i);
    }
}

// A positive turn about this axis swings the fingers toward the palm, on either hand.
Vec3 CurlAxis(Side side) {
    return glm::cross(RestArmDirection(side), RestPalmDirection(side));
}

}  // namespace

// Two bones in a row. With the limb held along `neutral`, its joint points toward `neutralJoint`; for any
// other direction that is carried along the shortest arc, which is smooth wherever a body can reach.
struct Posture::Limb {
    Bone upper;
    Vec3 neutral;
    Vec3 neutralJoint;
    Vec3 restJoint;
    // The sign that makes a positive swivel swing outward. It differs between the sides, and
    // between arm and leg because elbows point back and knees forward.
    float outward;

    Bone Lower() const { return BoneAt(IndexOf(upper) + 1); }
    Bone End() const { return BoneAt(IndexOf(upper) + 2); }
    Vec3 NaturalJoint(Vec3 direction) const { return RotationBetween(neutral, direction) * neutralJoint; }
};

Posture::Posture(Physique physique) : physique(physique) {
    for (std::size_t i = 0; i < kBoneCount; ++i) positions[i] = RestPosition(BoneAt(i), physique);
    orientations.fill(kNoRotation);
}

Vec3 Posture::PalmPosition(Side side) const {
    return PointOn(OnSide(side, Bone::RightHand), PalmOffset(side, physique));
}

Quat Posture::PalmFrame(Side side) const {
    return Rotation(OnSide(side, Bone::RightHand)) * PalmRotation(side);
}

Vec3 Posture::LocalPosition(Bone bone) const {
    if (bone == Bone::Pelvis) return Position(bone);
    // The conjugate undoes the parent's rotation, which holds only for unit quaternions.
    return glm::conjugate(Rotation(ParentOf(bone))) * (Position(bone) - Position(ParentOf(bone)));
}

Quat Posture::LocalRotation(Bone bone) const {
    if (bone == Bone::Pelvis) return glm::normalize(Rotation(bone));
    return glm::normalize(glm::conjugate(Rotation(ParentOf(bone))) * Rotation(bone));
}

void Posture::SetLocal(Bone bone, Vec3 position, Quat rotation) {
    const bool isTop = bone == Bone::Pelvis;
    positions[IndexOf(bone)] = isTop ? position : PointOn(ParentOf(bone), position);
    orientations[IndexOf(bone)] = isTop ? rotation : Rotation(ParentOf(bone)) * rotation;
}

void Posture::Move(Bone bone, Vec3 offset) {
    ForBoneAndBelow(bone, [&](std::size_t i) { positions[i] += offset; });
}

// The turn is in the root's space, not the bone's own, and the joint itself stays put as the
// pivot. Normalizing keeps small errors from growing over many turns.
void Posture::Turn(Bone bone, Quat turn) {
    const Vec3 pivot = Position(bone);
    turn = glm::normalize(turn);
    ForBoneAndBelow(bone, [&](std::size_t i) {
        positions[i] = pivot + turn * (positions[i] - pivot);
        orientations[i] = turn * orientations[i];
    });
}

void Posture::SetRotation(Bone bone, Quat rotation) {
    Turn(bone, rotation * glm::conjugate(Rotation(bone)));
}

void Posture::BendBack(Quat turn) {
    // The chest hangs from the spine and so receives both halves: a turn of 30 degrees leaves the
    // spine turned by 15 and the chest by 30.
    const Quat half = Share(turn, 0.5f);
    Turn(Bone::Spine, half);
    Turn(Bone::Chest, half);
}

void Posture::TurnHeadTo(Quat rotation) {
    // The neck goes first because it carries the head; the head then makes up whatever is left and
    // ends exactly at the rotation.
    Turn(Bone::Neck, Share(rotation * glm::conjugate(Rotation(Bone::Head)), 0.5f));
    SetRotation(Bone::Head, rotation);
}

void Posture::MoveHips(Vec3 offset, Quat turn) {
    // Turning the pelvis carries the legs along, so the ankles, knee swivels and foot rotations to
    // return to are read from this copy.
    const Posture before = *this;
    Turn(Bone::Pelvis, turn);
    Move(Bone::Pelvis, offset);
    for (Side side : kBothSides) {
        const Bone foot = OnSide(side, Bone::RightFoot);
        PlaceAnkle(side, before.Position(foot), before.KneeSwivel(side));
        // Comes after the ankle, since placing the leg turns the foot with the shin.
        SetRotation(foot, before.Rotation(foot));
    }
}

Posture::Limb Posture::Arm(Side side) const {
    const Quat chest = Rotation(Bone::Chest);
    return {.upper = OnSide(side, Bone::RightUpperArm),
            .neutral = chest * Vec3(0, 0, 1),
            .neutralJoint = chest * Mirrored(side, Vec3(0.33f, -0.944f, 0)),
            .restJoint = {0, 0, -1},
            .outward = side == Side::Right ? 1.0f : -1.0f};
}

Posture::Limb Posture::Leg(Side side) const {
    const Quat pelvis = Rotation(Bone::Pelvis);
    return {.upper = OnSide(side, Bone::RightThigh),
            .neutral = pelvis * Vec3(0, -0.8f, 0.6f),
            .neutralJoint = pelvis * Vec3(0, 0.6f, 0.8f),
            .restJoint = {0, 0, 1},
            .outward = side == Side::Right ? -1.0f : 1.0f};
}

void Posture::Place(const Limb& limb, Vec3 target, float swivel) {
    const Vec3 restUpper = RestOffset(limb.Lower(), physique);
    const float upperLength = glm::length(restUpper);
    const float lowerLength = glm::length(RestOffset(limb.End(), physique));
    const float fullLength = upperLength + lowerLength;

    const Vec3 toTarget = target - Position(limb.upper);
    if (!IsFinite(toTarget)) return;
    const Vec3 direction = Normalized(toTarget, limb.neutral);
    // An arm of 0.26 + 0.24 metres is thus kept between 0.1 and 0.49975.
    const float reach =
        std::clamp(glm::length(toTarget), fullLength * kShortestReach, fullLength * kLongestReach);
    const Vec3 jointSide = AngleAxis(swivel * limb.outward, direction) * limb.NaturalJoint(direction);

    // The law of cosines splits the way to the joint into a part along the limb and a part square
    // to it. For an arm with a reach of 0.4, along is (0.0676 - 0.0576 + 0.16) / 0.8 = 0.2125 and
    // aside about 0.15.
    const float along = (upperLength * upperLength - lowerLength * lowerLength + reach * reach) / (2 * reach);
    const float aside = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0f));
    const Vec3 joint = direction * along + jointSide * aside;

    const Vec3 hinge = glm::cross(direction, jointSide);
    // Takes the bone from its rest direction and hinge to the axes of LookRotation. One rotation
    // serves both bones because they lie in line at rest.
    const Quat fromRest = glm::conjugate(LookRotation(restUpper, glm::cross(restUpper, limb.restJoint)));
    // The upper bone goes first: turning it carries the lower one, whose rotation is then set
    // outright.
    SetRotation(limb.upper, LookRotation(joint, hinge) * fromRest);
    SetRotation(limb.Lower(), LookRotation(direction * reach - joint, hinge) * fromRest);
}

float Posture::Swivel(const Limb& limb) const {
    // Read from the upper bone's roll, which is known even when the limb is straight.
    const Vec3 restHinge = glm::cross(RestOffset(limb.Lower(), physique), limb.restJoint);
    const Vec3 direction = Normalized(Position(limb.End()) - Position(limb.upper), limb.neutral);
    // Place makes the hinge from direction and joint side; this cross product turns that around.
    const Vec3 jointSide = glm::cross(Rotation(limb.upper) * restHinge, direction);
    return AngleAbout(direction, limb.NaturalJoint(direction), jointSide) * limb.outward;
}

void Posture::PlaceWrist(Side side, Vec3 wrist, float swivel) {
    Place(Arm(side), wrist, swivel);
}

void Posture::PlaceAnkle(Side side, Vec3 ankle, float swivel) {
    Place(Leg(side), ankle, swivel);
}

float Posture::ElbowSwivel(Side side) const {
    return Swivel(Arm(side));
}

float Posture::KneeSwivel(Side side) const {
    return Swivel(Leg(side));
}

void Posture::TurnHandTo(Side side, Quat rotation) {
    const Bone forearm = OnSide(side, Bone::RightForearm);
    const Vec3 axis = Rotation(forearm) * RestArmDirection(side);
    // The part of the hand's turn, in degrees, that runs about the forearm's own length. Half of
    // it can go to the forearm without moving the wrist, which lies on that axis.
    const float twist = glm::dot(ToVector(rotation * glm::conjugate(Rotation(forearm))), axis);
    Turn(forearm, AngleAxis(twist / 2, axis));
    SetRotation(OnSide(side, Bone::RightHand), rotation);
}

void Posture::CurlFingers(Side side, float curl) {
    // Fingers come before fingertips, which build on them. Each bends by the full angle, so a curl
    // of 0.5 turns the fingers 46 degrees and the fingertips 92 from the hand.
    for (Bone bone : {OnSide(side, Bone::RightFingers), OnSide(side, Bone::RightFingertips)})
        SetLocal(bone, RestOffset(bone, physique), AngleAxis(curl * kFistDegrees, CurlAxis(side)));
}

float Posture::FingerCurl(Side side) const {
    return glm::dot(ToVector(LocalRotation(OnSide(side, Bone::RightFingers))), CurlAxis(side)) / kFistDegrees;
}

}  // namespace engine
