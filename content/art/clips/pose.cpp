/*
 * Holds a body pose with two hand targets beside it, and turns them into joint values when a key
 * is made. The setters return changed copies, so one base pose can feed many variations. Hands
 * stay as targets until ToBodyPose, because where they end up depends on the finished trunk;
 * setting the back after a hand is therefore fine. The arms are solved first and the wrists
 * second.
 */
#include "content/art/clips/pose.h"

#include <algorithm>

#include "engine/animation/rotations.h"

namespace art::clips {

using namespace engine;

namespace {

// Targets further from the shoulder are cut to this reach, so the hand stops short in the same
// direction.
constexpr float kArmReach = 0.5f;

LegPose ToLeg(const Foot& foot) {
    return {foot.at, {foot.pitch, foot.yaw, 0}, foot.knee};
}

// Where a hand's place and directions end up once the part that carries it is posed.
struct Carrier {
    Vec3 origin{0};
    Quat rotation = kNoRotation;
};

Carrier CarrierOf(With with, const Posture& posture) {
    if (with == With::Floor) return {};
    const Bone bone = with == With::Chest ? Bone::Chest : with == With::Head ? Bone::Head : Bone::Pelvis;
    // The origin is where the resting figure's zero point lands when it moves rigidly with the
    // bone. Hand places can thus be written as for a figure at rest.
    return {posture.PointOn(bone, -RestPosition(bone, Physique::Man)), posture.Rotation(bone)};
}

void PlaceArm(ArmPose& arm, Side side, const Hand& hand, const Posture& posture) {
    const Carrier carrier = CarrierOf(hand.with, posture);
    const Carrier chest = CarrierOf(With::Chest, posture);
    const Vec3 wrist = carrier.origin + carrier.rotation * Mirrored(side, hand.at);
    // Brings the wrist back into the resting chest's space and onto the right side, so one
    // shoulder position serves both arms.
    const Vec3 upright = Mirrored(side, glm::conjugate(chest.rotation) * (wrist - chest.origin));
    const Vec3 fromShoulder = upright - RestPosition(Bone::RightUpperArm, Physique::Man);
    // Shrug is not written here, so the value set by the pose survives.
    arm.direction = Normalized(fromShoulder, kAhead);
    arm.reach = std::min(glm::length(fromShoulder), kArmReach);
    arm.swivel = hand.elbow;
    arm.curl = hand.curl;
}

Vec3 WristTurn(Side side, const Hand& hand, const Posture& posture) {
    // No finger direction means no wrist turn: the hand simply continues the arm.
    if (hand.fingers == Vec3(0)) return Vec3(0);
    const Quat wanted = CarrierOf(hand.with, posture).rotation *
                        Mirrored(side, PalmFacing(hand.fingers, hand.palm)) *
                        glm::conjugate(PalmRotation(side));
    const Quat straight = posture.Rotation(OnSide(side, Bone::RightHand));
    // The turn is what remains between the hand as the arm leaves it and the wanted facing,
    // mirrored so that both sides use the same terms.
    return rotations::ToVector(Mirrored(side, glm::conjugate(straight) * wanted));
}

}  // namespace

Hand Hand::Moved(Vec3 offset) const {
    Hand hand = *this;
    hand.at += offset;
    return hand;
}

Hand Hand::Curled(float newCurl) const {
    Hand hand = *this;
    hand.curl = newCurl;
    return hand;
}

// Works on a copy, so the pose it is called on never changes. The setters assign and do not add:
// Back(9).Back(4) leaves a pitch of 4.
template <typename Change>
Pose Pose::Changed(Change change) const {
    Pose copy = *this;
    change(copy);
    return copy;
}

Pose Pose::HipsAt(Vec3 offset) const {
    return Changed([&](Pose& pose) { pose.body.hipOffset = offset; });
}

Pose Pose::Hips(float pitch, float yaw, float roll) const {
    return Changed([&](Pose& pose) { pose.body.hips = {pitch, yaw, roll}; });
}

Pose Pose::Back(float pitch, float yaw, float roll) const {
    return Changed([&](Pose& pose) { pose.body.back = {pitch, yaw, roll}; });
}

Pose Pose::Head(float pitch, float yaw, float roll) const {
    return Changed([&](Pose& pose) { pose.body.head = {pitch, yaw, roll}; });
}

Pose Pose::Shrug(float metres) const {
    // Sets both shoulders alike.
    return Changed([&](Pose& pose) { pose.body.arms[0].shrug = pose.body.arms[1].shrug = metres; });
}

Pose Pose::Shift(Vec3 offset) const {
    return Changed([&](Pose& pose) { pose.body.shift = offset; });
}

Pose Pose::Tilt(float pitch, float yaw, float roll) const {
    return Changed([&](Pose& pose) { pose.body.tilt = {pitch, yaw, roll}; });
}

Pose Pose::Right(const Hand& hand) const {
    return Changed([&](Pose& pose) { pose.hands[IndexOf(Side::Right)] = hand; });
}

Pose Pose::Left(const Hand& hand) const {
    return Changed([&](Pose& pose) { pose.hands[IndexOf(Side::Left)] = hand; });
}

Pose Pose::RightFoot(const Foot& foot) const {
    return Changed([&](Pose& pose) { pose.body.legs[IndexOf(Side::Right)] = ToLeg(foot); });
}

Pose Pose::LeftFoot(const Foot& foot) const {
    return Changed([&](Pose& pose) { pose.body.legs[IndexOf(Side::Left)] = ToLeg(foot); });
}

// Replaces the whole face, gaze and mouth included, so Gaze and Mouth must come after it.
Pose Pose::Face(const Expression& face) const {
    return Changed([&](Pose& pose) { pose.body.face = face; });
}

Pose Pose::Gaze(float right, float up) const {
    return Changed([&](Pose& pose) {
        pose.body.face.gazeX = right;
        pose.body.face.gazeY = up;
    });
}

Pose Pose::Mouth(float open) const {
    return Changed([&](Pose& pose) { pose.body.face.open = open; });
}

Pose Pose::Mirrored() const {
    return Changed([](Pose& pose) {
        pose.body = engine::Mirrored(pose.body);
        // Hands are described the same way for either side, so swapping them is enough; flipping
        // their values too would mirror them twice.
        std::swap(pose.hands[0], pose.hands[1]);
    });
}

// Solves against the body of Physique::Man, whoever plays the clip.
BodyPose Pose::ToBodyPose() const {
    BodyPose result = body;
    const Posture trunk = ToPosture(result, Physique::Man);
    for (Side side : kBothSides) PlaceArm(result.arms[IndexOf(side)], side, hands[IndexOf(side)], trunk);
    // The trunk is posed again with the new arms, because a wrist's turn is measured from the hand
    // as its arm leaves it. The first posture still has the old arms.
    const Posture withArms = ToPosture(result, Physique::Man);
    for (Side side : kBothSides)
        result.arms[IndexOf(side)].wrist = WristTurn(side, hands[IndexOf(side)], withArms);
    return result;
}

}  // namespace art::clips
