/*
 * Turns a BodyPose into a Posture that has every bone in place, and blends and mirrors poses.
 * ToPosture works outwards: it bends the trunk, tilts and shifts the body at the pelvis, and only
 * then places arms and legs, which are measured from the finished chest and pelvis.
 */
#include "engine/animation/body_pose.h"

#include <algorithm>
#include <cstring>

#include "engine/animation/rotations.h"

namespace engine {

using namespace engine::rotations;

namespace {

constexpr float kLowestAnkle = 0.055f;
// Raising an arm lifts its shoulder, which keeps the armpit from creasing.
constexpr Vec3 kRaisedShoulder{-0.012f, 0.035f, 0};
// Knees follow the toes by this share.
constexpr float kKneeFollow = 0.6f;

void PoseTrunk(Posture& posture, const BodyPose& pose) {
    const Physique physique = posture.GetPhysique();
    posture.SetLocal(Bone::Pelvis, RestPosition(Bone::Pelvis, physique) + pose.hipOffset,
                     FromEuler(pose.hips));
    // The bend is shared between the bones from spine to chest, and likewise up to the head: 40
    // degrees forward turns each by 20.
    const Quat halfBack = FromEuler(pose.back / 2.0f);
    const Quat halfHead = FromEuler(pose.head / 2.0f);
    // Relies on the order of the bones: trunk, then head, then the rest. Those after the head
    // start at rest and are posed later.
    for (std::size_t i = IndexOf(Bone::Spine); i < kBoneCount; ++i) {
        const Bone bone = BoneAt(i);
        const Quat rotation = bone <= Bone::Chest ? halfBack : bone <= Bone::Head ? halfHead : kNoRotation;
        posture.SetLocal(bone, RestOffset(bone, physique), rotation);
    }
}

// Arms are described for a man. A woman's hand goes to the same place when it is in front of the body,
// where it may have to meet her face or her other hand, and follows her narrower shoulder when it is not.
Vec3 WristFromShoulder(const ArmPose& arm, Physique physique) {
    const Vec3 fromMansShoulder = Normalized(arm.direction, {0, 0, 1}) * arm.reach;
    const Vec3 difference =
        RestPosition(Bone::RightUpperArm, Physique::Man) - RestPosition(Bone::RightUpperArm, physique);
    // The edges run downwards: the share is 0 from x = 0.06 outwards, a half at 0.01 and 1 from
    // -0.04 inwards. For a man the difference is zero.
    return fromMansShoulder + difference * glm::smoothstep(0.06f, -0.04f, fromMansShoulder.x);
}

void PoseArm(Posture& posture, Side side, const ArmPose& arm) {
    const Bone shoulder = OnSide(side, Bone::RightUpperArm);
    const Bone hand = OnSide(side, Bone::RightHand);
    const Quat chest = posture.Rotation(Bone::Chest);
    const Vec3 fromShoulder = WristFromShoulder(arm, posture.GetPhysique());
    // Taken before the shoulder moves, so that a lift or a shrug does not carry the hand along.
    const Vec3 wrist = posture.Position(shoulder) + chest * Mirrored(side, fromShoulder);

    const Vec3 lift = kRaisedShoulder * glm::smoothstep(0.0f, 0.35f, fromShoulder.y) + Vec3(0, arm.shrug, 0);
    posture.Move(shoulder, chest * Mirrored(side, lift));
    posture.PlaceWrist(side, wrist, arm.swivel);
    // The wrist's angles are added to the rotation that the placed arm gives the hand, so
    // PlaceWrist must come first.
    posture.TurnHandTo(side, posture.Rotation(hand) * Mirrored(side, FromVector(arm.wrist)));
    posture.CurlFingers(side, arm.curl);
}

void PoseLeg(Posture& posture, Side side, const BodyPose& pose, Quat tilt) {
    const LegPose& leg = pose.legs[IndexOf(side)];
    // The pelvis has already been shifted, so the shift is taken off to find the point that the
    // body tilted about, and added again below. Without a tilt, lowering the hips by hipOffset
    // leaves the ankles where they are and bends the knees.
    const Vec3 pivot = posture.Position(Bone::Pelvis) - pose.shift;
    Vec3 ankle = pivot + tilt * (Mirrored(side, leg.ankle) - pivot) + pose.shift;
    // Comes after the tilt and the shift, since either can push an ankle down: a height of 0.02
    // becomes 0.055.
    ankle.y = std::max(ankle.y, kLowestAnkle);
    // A foot turned by 30 degrees takes its knee 18 degrees along, on top of the leg's own swivel.
    posture.PlaceAnkle(side, ankle, leg.swivel + leg.angles.y * kKneeFollow);
    posture.SetRotation(OnSide(side, Bone::RightFoot), tilt * Mirrored(side, FromEuler(leg.angles)));
}

}  // namespace

// Poses are copied to and from a flat array, so a new field needs as many more channels. It must
// also be made of floats, which the size alone does not tell.
static_assert(sizeof(BodyPose) == sizeof(BodyPose::Channels) && std::is_standard_layout_v<BodyPose>);

BodyPose::Channels BodyPose::ToChannels() const {
    Channels channels;
    std::memcpy(channels.data(), this, sizeof channels);
    return channels;
}

BodyPose BodyPose::FromChannels(const Channels& channels) {
    BodyPose pose;
    std::memcpy(static_cast<void*>(&pose), channels.data(), sizeof channels);
    return pose;
}

BodyPose Blend(const BodyPose& from, const BodyPose& to, float share) {
    BodyPose::Channels blended = from.ToChannels();
    const BodyPose::Channels target = to.ToChannels();
    // Angles are blended as plain numbers, so halfway from 170 to -170 is 0, not 180.
    for (std::size_t i = 0; i < blended.size(); ++i) blended[i] += (target[i] - blended[i]) * share;
    return BodyPose::FromChannels(blended);
}

BodyPose Mirrored(const BodyPose& pose) {
    BodyPose mirrored = pose;
    for (Vec3* offset : {&mirrored.shift, &mirrored.hipOffset}) offset->x = -offset->x;
    // A reflection from left to right keeps the turn about x and reverses those about y and z.
    for (Vec3* angles : {&mirrored.tilt, &mirrored.hips, &mirrored.back, &mirrored.head})
        *angles *= Vec3(1, -1, -1);
    // Limbs are described as if on the right and mirrored when placed, so swapping them is enough.
    std::swap(mirrored.arms[0], mirrored.arms[1]);
    std::swap(mirrored.legs[0], mirrored.legs[1]);
    mirrored.face.gazeX = -pose.face.gazeX;
    return mirrored;
}

Posture ToPosture(const BodyPose& pose, Physique physique) {
    Posture posture(physique);
    PoseTrunk(posture, pose);
    const Quat tilt = FromEuler(pose.tilt);
    posture.Turn(Bone::Pelvis, tilt);
    posture.Move(Bone::Pelvis, pose.shift);
    for (Side side : kBothSides) {
        PoseArm(posture, side, pose.arms[IndexOf(side)]);
        PoseLeg(posture, side, pose, tilt);
    }
    return posture;
}

}  // namespace engine
