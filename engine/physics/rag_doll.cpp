/*
 * Builds a doll from a table of segments, each of which becomes a body, a capsule and, except for
 * the hips, a joint to the segment that it hangs from. A joint looks up the other body as it is
 * made, so a segment must be added after the one it hangs from. Limbs are given once and mirrored
 * for the left side.
 */
#include "engine/physics/rag_doll.h"

#include <array>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"

namespace engine {
namespace {

// One body of the doll, given for the right side. Its capsule runs from its bone to `beyond` past `tip`.
struct Segment {
    Bone bone;
    // The same as `bone` for the hips, which therefore get no joint.
    Bone hangsFrom;
    Bone tip;
    // May be negative: the torso's -0.1 ends its reach 0.1 short of the neck.
    float beyond;
    float radius;
    float mass;
    Vec3 minAngles;
    Vec3 maxAngles;
};

constexpr Segment kHips{Bone::Pelvis, Bone::Pelvis, Bone::Spine, 0.04f, 0.13f, 12, {0, 0, 0}, {0, 0, 0}};
constexpr Segment kTorso{Bone::Spine, Bone::Pelvis, Bone::Neck,      -0.1f,
                         0.13f,       14,           {-20, -25, -15}, {40, 25, 15}};
// Order matters here: the upper arm stands before the forearm and the thigh before the shin.
constexpr std::array kLimbs{
    Segment{
        Bone::RightUpperArm, Bone::Spine, Bone::RightForearm, 0, 0.05f, 3, {-100, -60, -45}, {50, 60, 100}},
    Segment{Bone::RightForearm,
            Bone::RightUpperArm,
            Bone::RightHand,
            0.08f,
            0.045f,
            2,
            {-130, -10, 0},
            {0, 10, 0}},
    Segment{Bone::RightThigh, Bone::Pelvis, Bone::RightShin, 0, 0.075f, 7, {-95, -25, -10}, {20, 25, 40}},
    Segment{Bone::RightShin, Bone::RightThigh, Bone::RightFoot, 0.025f, 0.06f, 4, {0, 0, 0}, {125, 0, 0}},
};
// Bone and tip are the same, so there is no reach to place the capsule by; AddRagDoll sets its
// centre.
constexpr Segment kHead{Bone::Head, Bone::Spine, Bone::Head, 0, 0.17f, 5, {-30, -50, -20}, {35, 50, 20}};

// Keeps the clips and solvers off the bones while physics has them, and makes the face wince.
class LimpWhileFalling : public Behaviour {
public:
    Ref<Humanoid> person;
    Ref<Rigidbody> hips;

private:
    void Update() override {
        // The hips speak for the whole doll, so the other bodies should be freed and held together
        // with them.
        person->isLimp = !hips->isKinematic;
        if (person->isLimp) person->expression = {.sad = 0.6f, .blink = 1, .open = 0.5f};
    }
};

// Measured in the rest pose, not the current one: a tip 0.25 away with `beyond` at 0.08 gives a
// reach 0.33 long.
Vec3 ReachOf(const Segment& segment, Side side, Physique physique) {
    const Vec3 toTip = RestPosition(segment.tip, physique) - RestPosition(segment.bone, physique);
    return Mirrored(side, toTip + Normalized(toTip) * segment.beyond);
}

CapsuleCollider& AddSegment(Humanoid& person, const Segment& segment, Side side) {
    const auto boneOf = [&](Bone bone) -> Object& {
        // Relies on the order of Bone: those after Head are looked up by side, the others are
        // taken as they are.
        return person.GetBone(bone > Bone::Head ? OnSide(side, bone) : bone);
    };
    Object& bone = boneOf(segment.bone);
    const Vec3 reach = ReachOf(segment, side, person.GetPhysique());

    auto& body = bone.Add<Rigidbody>();
    body.isKinematic = true;
    body.mass = segment.mass;
    body.linearDamping = 0.05f;
    body.angularDamping = 0.85f;

    // The height includes the round ends, so a radius is added for each and the straight part is
    // as long as the reach: 0.3 with radius 0.05 gives 0.4.
    auto& capsule = bone.Add<CapsuleCollider>(segment.radius, glm::length(reach) + 2 * segment.radius);
    capsule.center = reach / 2.0f;
    // Turning from whichever of up and down is nearer keeps the turn within 90 degrees, away from
    // the half turn that has no definite axis. A capsule is the same either way up, but the
    // joint's axes use this rotation too.
    capsule.rotation = RotationBetween(reach.y < 0 ? -kUp : kUp, reach);
    capsule.SetEnabled(false);

    if (segment.bone != segment.hangsFrom) {
        auto& joint = bone.Add<LimitedJoint>();
        joint.connectedBody = boneOf(segment.hangsFrom).Get<Rigidbody>();
        joint.axes = capsule.rotation;
        // Seen in a mirror, turns about y and z go the other way.
        const Vec3 flip = side == Side::Right ? Vec3{1} : Vec3{1, -1, -1};
        // A flipped range has its ends swapped, so they are sorted again: the thigh's z range of
        // -10 to 40 becomes 10 and -40 on the left, hence -40 to 10.
        joint.minAngles = glm::min(segment.minAngles * flip, segment.maxAngles * flip);
        joint.maxAngles = glm::max(segment.minAngles * flip, segment.maxAngles * flip);
    }
    return capsule;
}

}  // namespace

void AddRagDoll(Humanoid& person) {
    // The hips come first and then the torso, since the torso hangs from the hips, and the head
    // and arms from the torso.
    AddSegment(person, kHips, Side::Right);
    AddSegment(person, kTorso, Side::Right);
    AddSegment(person, kHead, Side::Right).center = kHeadCentreOffset;
    for (const Side side : kBothSides) {
        for (const Segment& limb : kLimbs) AddSegment(person, limb, side);
    }

    auto& limp = person.GetObject().Add<LimpWhileFalling>();
    limp.person = person;
    limp.hips = person.GetBone(Bone::Pelvis).Get<Rigidbody>();
}

}  // namespace engine
