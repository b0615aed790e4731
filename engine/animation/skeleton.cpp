/*
 * Holds the measurements of the rest pose and derives joint offsets and palm frames from them. The
 * right side is the only one written out; the left is mirrored from it. Joint tables are built
 * once for each physique and then looked up by bone. As rest rotations are all the identity,
 * offsets come from plain subtraction.
 */
#include "engine/animation/skeleton.h"

#include <array>

namespace engine {
namespace {

// Sine and cosine of the 50 degrees at which the arms hang from the body.
constexpr float kSine50 = 0.76604444f;
constexpr float kCosine50 = 0.64278761f;
constexpr float kUpperArmLength = 0.26f;
constexpr float kArmLength = 0.5f;

using Joints = std::array<Vec3, kBoneCount>;

float HandScale(Physique physique) {
    return physique == Physique::Man ? 1.16f : 1.0f;
}

Joints RestJoints(Physique physique) {
    const Vec3 shoulder =
        physique == Physique::Man ? Vec3(0.168f, 1.292f, -0.005f) : Vec3(0.14f, 1.312f, -0.005f);
    const Vec3 along = RestArmDirection(Side::Right);
    const Vec3 wrist = shoulder + along * kArmLength;
    // In the order of Bone, up to RightFoot; the loop below fills the left side.
    Joints joints = {
        Vec3(0, 0.93f, 0),
        Vec3(0, 1.05f, 0),
        Vec3(0, 1.2f, 0),
        Vec3(0, 1.39f, -0.01f),
        Vec3(0, 1.47f, 0),
        shoulder,
        shoulder + along * kUpperArmLength,
        wrist,
        wrist + along * (0.077f * HandScale(physique)),
        wrist + along * (0.11f * HandScale(physique)),
        Vec3(0.08f, 0.89f, 0),
        Vec3(0.105f, 0.49f, 0),
        Vec3(0.13f, kAnkleHeight, 0),
    };
    for (std::size_t i = IndexOf(Bone::RightUpperArm); i <= IndexOf(Bone::RightFoot); ++i)
        joints[IndexOf(OnSide(Side::Left, BoneAt(i)))] = Mirrored(Side::Left, joints[i]);
    return joints;
}

}  // namespace

std::string_view NameOf(Bone bone) {
    // Indexed by the value of Bone, so both have to keep the same order.
    static constexpr std::array<std::string_view, kBoneCount> kNames = {
        "Pelvis",        "Spine",        "Chest",          "Neck",         "Head",
        "RightUpperArm", "RightForearm", "RightHand",      "RightFingers", "RightFingertips",
        "RightThigh",    "RightShin",    "RightFoot",      "LeftUpperArm", "LeftForearm",
        "LeftHand",      "LeftFingers",  "LeftFingertips", "LeftThigh",    "LeftShin",
        "LeftFoot"};
    return kNames[IndexOf(bone)];
}

Vec3 RestPosition(Bone bone, Physique physique) {
    static const Joints kMan = RestJoints(Physique::Man);
    static const Joints kWoman = RestJoints(Physique::Woman);
    return (physique == Physique::Man ? kMan : kWoman)[IndexOf(bone)];
}

Vec3 RestOffset(Bone bone, Physique physique) {
    const Vec3 position = RestPosition(bone, physique);
    return bone == Bone::Pelvis ? position : position - RestPosition(ParentOf(bone), physique);
}

Vec3 RestArmDirection(Side side) {
    return Mirrored(side, Vec3(kSine50, -kCosine50, 0));
}

Vec3 RestPalmDirection(Side side) {
    // Square to the arm's direction, as their dot product is zero; the palm faces down and in
    // toward the body.
    return Mirrored(side, Vec3(-kCosine50, -kSine50, 0));
}

Vec3 PalmOffset(Side side, Physique physique) {
    // For a man this is 0.0638 along the hand and 0.0232 out from the palm.
    return (RestArmDirection(side) * 0.055f + RestPalmDirection(side) * 0.02f) * HandScale(physique);
}

Quat PalmRotation(Side side) {
    static const Quat kRight = PalmFacing(RestArmDirection(Side::Right), RestPalmDirection(Side::Right));
    return Mirrored(side, kRight);
}

Quat PalmFacing(Vec3 fingers, Vec3 palm) {
    // The palm is negated because it faces -y in its frame, while LookRotation takes the way of
    // +y.
    return LookRotation(fingers, -palm);
}

}  // namespace engine
