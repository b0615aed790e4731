#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/maths.h"

// The one skeleton that every person shares. A person stands on the origin and faces +z, so the right side
// is +x. In the rest pose every bone has the identity rotation and the arms hang 50 degrees from the body.
namespace engine {

// Parents come before their children.
enum class Bone {
    Pelvis,
    Spine,
    Chest,
    Neck,
    Head,
    RightUpperArm,
    RightForearm,
    RightHand,
    RightFingers,
    RightFingertips,
    RightThigh,
    RightShin,
    RightFoot,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    LeftFingers,
    LeftFingertips,
    LeftThigh,
    LeftShin,
    LeftFoot,
};
inline constexpr std::size_t kBoneCount = 21;

enum class Side { Right, Left };
inline constexpr Side kBothSides[] = {Side::Right, Side::Left};

// Women have narrower shoulders and smaller hands; all other joints are the same.
enum class Physique { Man, Woman };

constexpr std::size_t IndexOf(Bone bone) {
    return static_cast<std::size_t>(bone);
}
constexpr std::size_t IndexOf(Side side) {
    return static_cast<std::size_t>(side);
}
constexpr Bone BoneAt(std::size_t index) {
    return static_cast<Bone>(index);
}

// The given right-side bone, or its twin on the left.
constexpr Bone OnSide(Side side, Bone rightBone) {
    constexpr std::size_t kTwinOffset = IndexOf(Bone::LeftUpperArm) - IndexOf(Bone::RightUpperArm);
    return side == Side::Right ? rightBone : BoneAt(IndexOf(rightBone) + kTwinOffset);
}

// The pelvis, which hangs from the person's root object, is given as its own parent.
constexpr Bone ParentOf(Bone bone) {
    switch (bone) {
        case Bone::Pelvis:
        case Bone::RightThigh:
        case Bone::LeftThigh: return Bone::Pelvis;
        case Bone::RightUpperArm:
        case Bone::LeftUpperArm: return Bone::Chest;
        default: return BoneAt(IndexOf(bone) - 1);
    }
}

// A point, direction or rotation given for the right side, as it is on the given side.
inline Vec3 Mirrored(Side side, Vec3 v) {
    return side == Side::Right ? v : Vec3(-v.x, v.y, v.z);
}
inline Quat Mirrored(Side side, Quat q) {
    return side == Side::Right ? q : Quat(q.w, q.x, -q.y, -q.z);
}

std::string_view NameOf(Bone bone);

// Where a joint rests, measured from the person's origin or from its parent joint.
Vec3 RestPosition(Bone bone, Physique physique);
Vec3 RestOffset(Bone bone, Physique physique);

// The way the arm and fingers point at rest, and the way the palm faces.
Vec3 RestArmDirection(Side side);
Vec3 RestPalmDirection(Side side);

// A hand is aimed by its palm frame: the fingers point along +z and the palm faces -y, so the identity is
// a hand lying flat. These give that frame in the hand bone's space.
Vec3 PalmOffset(Side side, Physique physique);
Quat PalmRotation(Side side);

// The rotation of a palm frame whose fingers and palm point the given ways.
Quat PalmFacing(Vec3 fingers, Vec3 palm);

// Places on the head, in the head bone's space.
inline constexpr Vec3 kHeadCentreOffset{0.0f, 0.142f, 0.012f};
inline constexpr Vec3 kEyesOffset{0.0f, 0.131f, 0.15f};
inline constexpr Vec3 kLipsOffset{0.0f, 0.032f, 0.175f};  // as far out as when they are puckered
inline constexpr Vec3 kCrownOffset{0.0f, 0.33f, 0.0f};

inline constexpr float kAnkleHeight = 0.09f;

}  // namespace engine
