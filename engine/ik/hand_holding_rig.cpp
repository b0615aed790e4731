#include "engine/ik/hand_holding_rig.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/humanoid.h"
#include "engine/animation/rotations.h"
#include "engine/ik/hand_poser.h"

namespace engine {

using namespace engine::rotations;

namespace {

constexpr float kClaspCurl = 0.46f;
constexpr float kPalmGap = 0.013f;
// From the shoulder to the clasp, with the elbow at ease.
constexpr float kHangingReach = 0.51f;
constexpr float kLeastDrop = 0.2f;
// Seated people's hands rest on what is between them, no lower than this above their hips.
constexpr float kAboveSeatedHips = 0.2f;
// Side by side the hands hang a little ahead, clear of the hips.
constexpr float kAheadStanding = 0.07f;
constexpr float kAheadSeated = 0.27f;
// The hands cross, so that each one's fingers close round the edge of the other instead of through it.
constexpr float kHalfCrossing = 45;

struct Holder {
    Vec3 shoulder;
    Vec3 forward;
    float scale;
    float lowestClasp;
    float ahead;
};

Holder HolderOf(const Object& person, Side side) {
    const Humanoid& humanoid = person.Get<Humanoid>();
    const Object& pelvis = humanoid.GetBone(Bone::Pelvis);
    const float scale = person.WorldScale().y;
    return {humanoid.GetBone(OnSide(side, Bone::RightUpperArm)).Position(), person.Forward(), scale,
            humanoid.IsSeated() ? pelvis.Position().y + kAboveSeatedHips * scale : person.Position().y,
            (humanoid.IsSeated() ? kAheadSeated : kAheadStanding) * scale};
}

Vec3 HangingPoint(const Holder& right, const Holder& left) {
    const float scale = (right.scale + left.scale) / 2;
    const Vec3 ahead = (right.forward * right.ahead + left.forward * left.ahead) / 2.0f;
    Vec3 point = (right.shoulder + left.shoulder) / 2.0f + ahead;
    const auto lowestFor = [&](const Holder& holder) {
        const float aside = glm::length(Across(point - holder.shoulder, kUp));
        const float reach = kHangingReach * holder.scale;
        const float drop = std::sqrt(std::max(reach * reach - aside * aside, 0.0f));
        return std::max(holder.shoulder.y - std::max(drop, kLeastDrop * scale), holder.lowestClasp);
    };
    point.y = std::max(lowestFor(right), lowestFor(left));
    return point;
}

}  // namespace

void HandHoldingRig::Join(FullBodyIk& givesRightHand, FullBodyIk& givesLeftHand) {
    rightHandCharacter = givesRightHand;
    leftHandCharacter = givesLeftHand;
    givesRightHand.rightHand = {RightHandTarget(), 1, 1};
    givesLeftHand.leftHand = {LeftHandTarget(), 1, 1};
}

void HandHoldingRig::Solve(SolvePass pass) {
    if (pass != SolvePass::Targets || !rightHandCharacter || !leftHandCharacter) return;
    const Holder right = HolderOf(rightHandCharacter->GetObject(), Side::Right);
    const Holder left = HolderOf(leftHandCharacter->GetObject(), Side::Left);
    const Vec3 clasp = meetingPoint ? meetingPoint->Position() : HangingPoint(right, left);

    // Hanging side by side, the palms face forward and backward; held out, one lies on the other.
    const Vec3 across = Normalized(Across(left.shoulder - right.shoulder, kUp), kRight);
    const Vec3 outward = Normalized(Across(clasp - (right.shoulder + left.shoulder) / 2.0f, across), -kUp);
    const float faceToFace = Clamp01(-glm::dot(right.forward, left.forward));
    const Vec3 along = Normalized(Lerp(outward, glm::cross(kUp, across), faceToFace), outward);
    const Vec3 rightPalm = glm::cross(across, along);
    const float crossing = glm::radians(kHalfCrossing);

    for (Side side : kBothSides) {
        const float sign = side == Side::Right ? 1.0f : -1.0f;
        const Vec3 palm = rightPalm * sign;
        Target(side).SetPosition(clasp - palm * (kPalmGap / 2));
        Target(side).SetRotation(
            PalmFacing(along * std::cos(crossing) + across * (sign * std::sin(crossing)), palm));
    }
}

Object& HandHoldingRig::Target(Side side) {
    Ref<Object>& target = targets[IndexOf(side)];
    if (!target) {
        target = GetObject().Create(side == Side::Right ? "RightHandTarget" : "LeftHandTarget");
        target->Add<HandShape>().curl = kClaspCurl;
    }
    return *target;
}

}  // namespace engine
