/*
 * Plans a kiss for both people at full strength and then applies it by weight. JoinLips leans each
 * of them in, takes one meeting place from the two pairs of lips, and closes the remaining gap
 * through the hips and feet. Both bodies are committed before PlaceHands makes new puppets,
 * because the arms must reach from the shoulders' new places.
 */
#include "engine/ik/kissing_rig.h"

#include <algorithm>

#include "engine/animation/body_pose.h"
#include "engine/animation/rotations.h"
#include "engine/ik/puppet.h"

namespace engine {

using namespace engine::rotations;

namespace {

// Chins up and heads aside, so that the lips touch before the noses and brows do.
constexpr Vec3 kHeadTilt{-22, 0, -16};
// Limits the tilt of the line between the heads to about 29 degrees.
constexpr float kSteepestKiss = 0.55f;  // rise over run between the heads
constexpr float kTorsoTurnShare = 0.55f;
constexpr float kFurthestLean = 42;
constexpr float kHighestTiptoe = 0.05f;
// A foot lifted by 0.05 m turns by 25 degrees.
constexpr float kTiptoeDegreesPerMetre = 500;
constexpr float kFurthestHipShift = 0.35f;
constexpr float kEmbraceCurl = 0.2f;
// Further apart than this, the partner's back is out of reach.
constexpr float kEmbraceDistance = 0.75f;
// Where a right hand holds the partner, from the partner's spine or chest.
constexpr Vec3 kWaistHold{-0.15f, -0.02f, 0.02f};
constexpr Vec3 kShoulderHold{-0.17f, 0.165f, 0.06f};

// One partner's part in the kiss, at full strength.
struct Kisser {
    // Keeps the posture from before the kiss until Meet replaces it. Leaning works on a copy, so
    // it can be asked for at different weights.
    Puppet puppet;
    Vec3 mouth;  // in the head's space
    Quat head = kNoRotation;
    Quat bend = kNoRotation;

    // The bend carries the head along, so the head is turned last, toward a rotation that does not
    // depend on the bend.
    Posture Leaning(float weight) const {
        Posture posture = puppet.posture;
        posture.BendBack(Share(bend, weight));
        posture.TurnHeadTo(Slerp(posture.Rotation(Bone::Head), head, weight));
        return posture;
    }
    Vec3 WorldHead() const { return puppet.ToWorld(puppet.posture.Position(Bone::Head)); }
    // Measured at full strength whatever the rig's weight, so the meeting place does not wander
    // because the weight fades.
    Vec3 WorldLips() const { return puppet.ToWorld(Leaning(1).PointOn(Bone::Head, mouth)); }
};

std::optional<Kisser> KisserOf(const KissingRig::Partner& partner) {
    const auto puppet = Puppet::Of(partner.body->GetObject());
    if (!puppet) return std::nullopt;
    const Object& head = partner.body->GetObject().Get<Humanoid>().GetBone(Bone::Head);
    const bool hasMouth = partner.mouth && partner.mouth->IsWithin(head);
    // The mouth is kept relative to the head, so it can be found again in each trial posture. A
    // mouth object outside the head is passed over for the standard offset.
    return Kisser{*puppet, hasMouth ? head.InverseTransformPoint(partner.mouth->Position()) : kLipsOffset};
}

// Turns toward the partner and leans until the lips are above or below the meeting place.
void LeanIn(Kisser& kisser, Vec3 towardPartner, Vec3 meetingPlace) {
    const Quat facing = kisser.puppet.ToLocal(LookRotation(towardPartner));
    const Vec3 meeting = kisser.puppet.ToLocal(meetingPlace);
    kisser.head = facing * FromEuler(kHeadTilt);

    Puppet turned = kisser.puppet;
    const float yaw = AngleAbout(kUp, turned.posture.Rotation(Bone::Chest) * kForward, facing * kForward);
    const Quat turn = AngleAxis(yaw * kTorsoTurnShare, kUp);
    // The torso takes only part of the yaw: with the partner 60 degrees aside it turns 33, and the
    // head makes up the rest.
    turned.posture.BendBack(turn);
    // The bend is sought from the already turned posture, so the result is the turn first and the
    // bend after it. Each trial sets the head's final rotation before measuring, since that moves
    // the lips. Only the level distance is corrected here; the height is left to Meet.
    kisser.bend = turned.FindBend(kFurthestLean, [&](Posture bent) {
        bent.TurnHeadTo(kisser.head);
        const Vec3 neck = bent.Position(Bone::Head) - bent.Position(Bone::Spine);
        return RotationBetween(neck, neck + Across(meeting - bent.PointOn(Bone::Head, kisser.mouth), kUp));
    }) * turn;
}

// Closes what gap the lean has left by bending the knees or rising on the toes.
void Meet(Kisser& kisser, Vec3 meetingPlace, float weight) {
    // The shift is cut to 0.35 in length before the weight scales it: a gap of 0.5 at half weight
    // moves the hips by 0.175.
    const Vec3 gap = kisser.puppet.ToLocal(meetingPlace) - kisser.puppet.ToLocal(kisser.WorldLips());
    const Vec3 shift = MoveTowards(Vec3(0), gap, kFurthestHipShift) * weight;
    Posture posture = kisser.Leaning(weight);
    posture.MoveHips(shift, kNoRotation);
    for (Side side : kBothSides) {
        const Bone foot = OnSide(side, Bone::RightFoot);
        // Compares with the posture from before the hips moved, so it must be read before that
        // posture is replaced below. A foot that has not risen gets no turn.
        const float lift = posture.Position(foot).y - kisser.puppet.posture.Position(foot).y;
        posture.Turn(foot,
                     AngleAxis(std::clamp(lift, 0.0f, kHighestTiptoe * 2) * kTiptoeDegreesPerMetre, kRight));
    }
    kisser.puppet.posture = posture;
    kisser.puppet.Commit();
}

// Only the face matters here; the empty arms and legs are there because Blend takes whole poses.
void Pucker(Humanoid& person, float weight) {
    const BodyPose playing{.arms = {}, .legs = {}, .face = person.expression};
    const BodyPose kissing{.arms = {}, .legs = {}, .face = {.kiss = 1, .blink = 1}};
    person.Correct(Blend(playing, kissing, weight).face);
}

LocalGoal Embrace(const Humanoid& partner, Side side, bool atWaist, float weight) {
    const Object& bone = partner.GetBone(atWaist ? Bone::Spine : Bone::Chest);
    const Quat lie =
        atWaist ? PalmFacing({0.2f, -0.1f, -1}, kRight) : PalmFacing({0.2f, 1, -0.9f}, {0.4f, -1, -0.8f});
    return {bone.TransformPoint(Mirrored(side, atWaist ? kWaistHold : kShoulderHold)),
            bone.Rotation() * Mirrored(side, lie), weight, weight, kEmbraceCurl};
}

// The partner must be within 45 degrees of straight ahead and face the other way. At x 0.2 and z
// 0.6 the distance is 0.63 and passes; at x 0.5 and z 0.4 the partner is too far aside. Distance
// is in the giver's own space, so it follows the giver's scale, and only the giver's sitting rules
// an embrace out.
bool CanEmbrace(const Humanoid& one, const Humanoid& other) {
    const Object& root = one.GetObject();
    const Vec3 partner = root.InverseTransformPoint(other.GetObject().Position());
    return !one.IsSeated() && glm::length(partner) < kEmbraceDistance && partner.z > std::abs(partner.x) &&
           glm::dot(root.Forward(), other.GetObject().Forward()) < 0;
}

}  // namespace

void KissingRig::Solve(SolvePass pass) {
    if (pass != SolvePass::Kisses || !(weight > 0) || !partner1.body || !partner2.body) return;
    JoinLips();
    if (!movesHands) return;
    // The man takes the waist, and the woman the shoulders.
    const bool firstTakesWaist = partner1.body->GetObject().Get<Humanoid>().GetPhysique() == Physique::Man;
    // The two flags are opposites, so the partners get different holds even when their physiques
    // match.
    PlaceHands(partner1, partner2, firstTakesWaist);
    PlaceHands(partner2, partner1, !firstTakesWaist);
}

void KissingRig::JoinLips() {
    auto first = KisserOf(partner1);
    auto second = KisserOf(partner2);
    if (!first || !second) return;

    const Vec3 between = second->WorldHead() - first->WorldHead();
    // With one head straight above the other there is no level direction, and the first partner's
    // forward stands in.
    const Vec3 level = Normalized(Across(between, kUp), partner1.body->GetObject().Forward());
    const float headsApart = 2 * kLipsOffset.z * partner1.body->GetObject().WorldScale().y;
    const Vec3 axis = level + kUp * std::clamp(between.y / headsApart, -kSteepestKiss, kSteepestKiss);
    const Vec3 middle = first->WorldHead() + between / 2.0f;
    LeanIn(*first, axis, middle);
    LeanIn(*second, -axis, middle);

    const Vec3 firstLips = first->WorldLips();
    const Vec3 secondLips = second->WorldLips();
    Vec3 meetingPlace = (firstLips + secondLips) / 2.0f;
    // Keeps the lower lips from having to rise more than a tiptoe. For lips at 1.4 and 1.6 the
    // middle is 1.5, which is cut to 1.45, so the taller one comes down 0.15.
    meetingPlace.y = std::min(meetingPlace.y, std::min(firstLips.y, secondLips.y) + kHighestTiptoe);
    Meet(*first, meetingPlace, Clamp01(weight));
    Meet(*second, meetingPlace, Clamp01(weight));
    for (const Partner* partner : {&partner1, &partner2})
        Pucker(partner->body->GetObject().Get<Humanoid>(), Clamp01(weight));
}

void KissingRig::PlaceHands(const Partner& giver, const Partner& receiver, bool atWaist) {
    auto puppet = Puppet::Of(giver.body->GetObject());
    if (!puppet) return;
    const Humanoid& partner = receiver.body->GetObject().Get<Humanoid>();
    const bool embraces = CanEmbrace(giver.body->GetObject().Get<Humanoid>(), partner);
    for (Side side : kBothSides) {
        const Ref<Object>& place =
            side == Side::Left ? receiver.touchedByLeftHand : receiver.touchedByRightHand;
        // A place set by the caller wins over the embrace and is used even when the two could not
        // embrace.
        if (place)
            puppet->ReachWithHand(side, puppet->Resolve({place, weight, weight}));
        else if (embraces)
            puppet->ReachWithHand(side, puppet->ToLocal(Embrace(partner, side, atWaist, weight)));
    }
    puppet->Commit();
}

}  // namespace engine
