#pragma once

#include <array>

#include "engine/animation/skeleton.h"

namespace engine {

// The joints of one person in the space of the person's root, as a plain value: clips and solvers bend a
// posture, and a Humanoid shows it. No operation stretches a bone or bends a joint the wrong way.
class Posture {
public:
    // The rest pose.
    explicit Posture(Physique physique);

    Physique GetPhysique() const { return physique; }
    Vec3 Position(Bone bone) const { return positions[IndexOf(bone)]; }
    Quat Rotation(Bone bone) const { return orientations[IndexOf(bone)]; }
    Vec3 PointOn(Bone bone, Vec3 offset) const { return Position(bone) + Rotation(bone) * offset; }
    Vec3 PalmPosition(Side side) const;
    Quat PalmFrame(Side side) const;

    // A joint relative to its parent. Setting one leaves its children behind, so set parents first.
    Vec3 LocalPosition(Bone bone) const;
    Quat LocalRotation(Bone bone) const;
    void SetLocal(Bone bone, Vec3 position, Quat rotation);

    // These carry the bone's children along.
    void Move(Bone bone, Vec3 offset);
    void Turn(Bone bone, Quat turn);
    void SetRotation(Bone bone, Quat rotation);

    // Shares a turn of the upper body between the two joints of the back.
    void BendBack(Quat turn);
    // Shares the way to a rotation of the head between the neck and the head.
    void TurnHeadTo(Quat rotation);
    // Moves and turns the pelvis while the feet stay where they are, as far as the legs reach.
    void MoveHips(Vec3 offset, Quat turn);

    // Brings a wrist or an ankle as near to a point as the limb reaches. `swivel` swings the elbow or knee
    // outward from where it naturally falls, in degrees. The hand or foot follows the limb's lower bone.
    void PlaceWrist(Side side, Vec3 wrist, float swivel);
    void PlaceAnkle(Side side, Vec3 ankle, float swivel);
    float ElbowSwivel(Side side) const;
    float KneeSwivel(Side side) const;

    // Turns a hand, and its forearm by half of the twist.
    void TurnHandTo(Side side, Quat rotation);
    // 0 is a flat hand and 1 a fist.
    void CurlFingers(Side side, float curl);
    float FingerCurl(Side side) const;

private:
    struct Limb;
    Limb Arm(Side side) const;
    Limb Leg(Side side) const;
    void Place(const Limb& limb, Vec3 target, float swivel);
    float Swivel(const Limb& limb) const;

    Physique physique;
    std::array<Vec3, kBoneCount> positions;
    std::array<Quat, kBoneCount> orientations;
};

}  // namespace engine
