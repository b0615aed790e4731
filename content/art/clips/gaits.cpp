/*
 * Generates the walks and runs from a handful of numbers, and keys StepAround by hand. Each gait
 * fills in a Gait and passes it to Stride, which samples one cycle: FootAt places both feet,
 * SinkToReach lowers the hips until the legs reach them, and the arms and trunk swing against the
 * legs. A planted foot moves back at exactly the speed given, so the feet stay put only if the
 * person is moved at that speed.
 */
#include <algorithm>
#include <cmath>

#include "content/art/clips/clips.h"
#include "content/art/clips/stock.h"

namespace art::clips {
namespace {

using engine::BodyPose;
using engine::kAnkleHeight;

constexpr float kFullTurn = 2 * engine::kPi;
// A foot rolls over these, measured forward from below the ankle.
constexpr float kHeel = -0.04f;
constexpr float kToe = 0.13f;
// The furthest that a planted foot can travel under the body; faster gaits take quicker steps.
constexpr float kLongestStance = 0.68f;
// From the hip joint to the ankle, with the knee a little bent.
constexpr float kLegReach = 0.792f;

// A way of walking or running. One cycle is two steps and begins as the right heel lands.
struct Gait {
    // The longest the cycle may be; Stride shortens it for fast speeds.
    float cycleSeconds = 0.95f;
    float stance = 0.58f;  // the share of the cycle for which a foot is on the floor
    // Also tips the toes down in mid-swing, by 90 degrees a metre: 0.06 gives 5.4.
    float lift = 0.06f;
    float track = 0.085f;  // each foot's distance from the middle
    float crouch = 0.035f;
    float bounce = 0.022f;  // a walker is highest over the planted foot; negative for a runner, who is lowest
    // The roll of the hips in degrees; each degree also shifts them 5 mm sideways, so 3 gives 15
    // mm.
    float sway = 3;
    float twist = 7;
    // Its arms are replaced by the two hands below.
    Pose upper = Pose().Back(2);
    Hand forward{.at = {0.24f, 0.88f, 0.22f}};
    Hand backward{.at = {0.27f, 0.84f, -0.14f}};
};

Gait Running() {
    return {.cycleSeconds = 0.62f,
            .stance = 0.32f,
            .lift = 0.26f,
            .track = 0.075f,
            .crouch = 0.04f,
            .bounce = -0.035f,
            .sway = 2,
            .twist = 11,
            .upper = Pose().Hips(7).Back(7).Head(-11).Face({.smile = 0.6f, .open = 0.3f}),
            .forward = {.at = {0.17f, 1.17f, 0.27f}, .curl = 0.9f},
            .backward = {.at = {0.27f, 0.97f, -0.1f}, .curl = 0.9f}};
}

// The foot whose sole would lie flat at `z`, rolled onto its heel or toes without slipping.
Foot Rolled(const Gait& gait, float z, float pitch) {
    // A positive pitch raises the heel and turns about the toes; a negative one turns about the
    // heel. At 0 either pivot gives the flat foot, so the change between them makes no jump.
    const Vec3 pivot(gait.track, 0, z + (pitch > 0 ? kToe : kHeel));
    const Vec3 flat(gait.track, kAnkleHeight, z);
    return {.at = pivot + engine::AngleAxis(pitch, kOut) * (flat - pivot), .pitch = pitch, .yaw = 4};
}

// `phase` runs from 0, as this foot lands, to 1. While planted, the foot goes from 0.44 of the
// travel ahead of the hips to 0.56 behind.
Foot FootAt(const Gait& gait, float travel, float phase) {
    // Shorter steps roll the foot less, and with no travel it lands and leaves flat.
    const float vigour = travel / kLongestStance;
    const float landing = -16 * vigour;
    const float leaving = 42 * vigour;
    const float front = travel * 0.44f;
    if (phase < gait.stance) {
        const float t = phase / gait.stance;
        const float pitch =
            landing * glm::smoothstep(0.2f, 0.0f, t) + leaving * glm::smoothstep(0.6f, 1.05f, t);
        return Rolled(gait, front - travel * t, pitch);
    }
    // The foot leaves and meets the floor moving backward, as the floor does.
    const float t = (phase - gait.stance) / (1 - gait.stance);
    // Zero at both ends of the swing, but with a slope that carries on the planted foot's backward
    // speed. A walk's ratio is 0.42 / 0.58 = 0.72; a run's, 0.68 / 0.32 = 2.1, is held to 1.3.
    const float carried =
        travel * std::min((1 - gait.stance) / gait.stance, 1.3f) * t * (1 - t) * (1 - 2 * t);
    const float z = front - travel * (1 - glm::smoothstep(0.0f, 1.0f, t)) - carried;
    // The power moves the highest point forward from halfway to about t = 0.42.
    const float arc = std::sin(std::pow(t, 0.8f) * kFullTurn / 2);
    Foot foot =
        Rolled(gait, z, glm::mix(leaving, landing, glm::smoothstep(0.2f, 1.0f, t)) + 90 * gait.lift * arc);
    foot.at.y += gait.lift * arc;
    return foot;
}

// How far the hips must sink for a leg to reach its foot.
float SinkToReach(const Foot& foot) {
    const float hipHeight = engine::RestPosition(engine::Bone::RightThigh, engine::Physique::Man).y;
    // The leg is the long side of a right triangle, with the foot's distance ahead or behind as
    // another. Stride holds the travel to 0.68 m, which keeps that distance short of the leg's
    // reach and the root real.
    return hipHeight - foot.at.y - std::sqrt(kLegReach * kLegReach - foot.at.z * foot.at.z);
}

Clip Stride(const Gait& gait, float speed) {
    // Keeps the travel within kLongestStance. A run at 3.5 m/s would cover 3.5 * 0.62 * 0.32 =
    // 0.69 m, so its cycle drops to about 0.607 s; a walk at 1.2 m/s covers 0.66 m and keeps its
    // 0.95 s. The floor of 0.01 avoids a division by zero at a standstill.
    const float cycle = std::min(gait.cycleSeconds, kLongestStance / (std::max(speed, 0.01f) * gait.stance));
    const float travel = std::max(speed, 0.0f) * cycle * gait.stance;
    const BodyPose leftArmAhead = gait.upper.Left(gait.forward).Right(gait.backward).ToBodyPose();
    const BodyPose rightArmAhead = gait.upper.Right(gait.forward).Left(gait.backward).ToBodyPose();

    Clip clip = Sampled(cycle, [&](float time) {
        const float phase = glm::fract(time / cycle);
        const float rightLegAhead = std::cos((phase + 0.03f) * kFullTurn);
        // Is 1 in the middle of the right foot's stance and -1 half a cycle later, in the middle
        // of the left's.
        const float onRightLeg = std::cos((phase - gait.stance / 2) * kFullTurn);
        // The double-angle formula: 1 over either planted foot, -1 halfway between them.
        const float overFoot = 2 * onRightLeg * onRightLeg - 1;
        const Foot right = FootAt(gait, travel, phase);
        const Foot left = FootAt(gait, travel, glm::fract(phase + 0.5f));
        // A walker's hips sink 0.013 m over the foot and 0.057 m between steps, unless a leg needs
        // more to reach the floor.
        const float sink =
            std::max({gait.crouch - gait.bounce * overFoot, SinkToReach(right), SinkToReach(left)});

        BodyPose pose = Blend(rightArmAhead, leftArmAhead, (1 + rightLegAhead) / 2);
        // Takes only the legs, so the upper pose keeps its hips, back and head.
        pose.legs = Pose().RightFoot(right).LeftFoot(left).ToBodyPose().legs;
        pose.hipOffset = {0.005f * gait.sway * onRightLeg, -sink, 0};
        const Vec3 swing(0, -gait.twist * rightLegAhead, gait.sway * onRightLeg);
        pose.hips += swing;
        // The back turns against the hips, and the head makes up the rest: 1 - 1.8 + 0.8 in yaw
        // and 1 - 1.4 + 0.4 in roll are both 0, so the face stays ahead.
        pose.back -= swing * Vec3(0, 1.8f, 1.4f);
        pose.head += swing * Vec3(0, 0.8f, 0.4f) - Vec3(1.5f * overFoot, 0, 0);
        return pose;
    });
    clip.loopStart = 0;
    clip.velocity = kAhead * speed;
    return clip;
}

}  // namespace

Clip Walk(float speed) {
    return Stride({}, speed);
}

Clip Strut(float speed) {
    return Stride({.track = 0.035f,
                   .sway = 8,
                   .twist = 11,
                   .upper = Pose().Back(-5).Head(-3).Face(kSly),
                   .forward = {{0.28f, 0.9f, 0.2f}, {0.7f, -0.5f, 0.6f}, kDown},
                   .backward = {{0.31f, 0.87f, -0.16f}, {0.8f, -0.6f, 0}, kDown}},
                  speed);
}

// Even the backward hand stays in front of the body, so the arms hang forward and barely swing.
Clip SadWalk(float speed) {
    return Stride({.cycleSeconds = 1.2f,
                   .stance = 0.62f,
                   .lift = 0.025f,
                   .bounce = 0.012f,
                   .twist = 3,
                   .upper = Pose().Back(20).Head(16).Shrug(-0.015f).Face(kGlum),
                   .forward = {.at = {0.22f, 0.85f, 0.2f}},
                   .backward = {.at = {0.23f, 0.82f, 0.11f}}},
                  speed);
}

Clip AngryWalk(float speed) {
    return Stride({.cycleSeconds = 0.8f,
                   .lift = 0.12f,
                   .track = 0.11f,
                   .upper = Pose().Back(13).Head(-6).Shrug(0.025f).Face(kCross),
                   .forward = {.at = {0.27f, 1.0f, 0.28f}, .curl = 1, .elbow = 15},
                   .backward = {.at = {0.31f, 0.9f, -0.16f}, .curl = 1, .elbow = 15}},
                  speed);
}

// Both hands share one raised pose, 4 cm apart in height and reach, so the paws only bob.
Clip Sneak(float speed) {
    const Hand paw{{0.19f, 1.2f, 0.26f}, {0, -0.6f, 1}, kDown, 0.45f};
    return Stride({.cycleSeconds = 1.25f,
                   .lift = 0.16f,
                   .crouch = 0.14f,
                   .bounce = 0.035f,
                   .upper = Pose().Hips(12).Back(14).Head(-22).Shrug(0.025f).Face(kSly),
                   .forward = paw.Moved({0, 0.04f, 0.04f}),
                   .backward = paw},
                  speed);
}

Clip Run(float speed) {
    return Stride(Running(), speed);
}

Clip HappyRun(float speed) {
    Gait gait = Running();
    gait.sway = 6;
    gait.track = 0.05f;
    gait.upper = Pose().Hips(4).Back(-3).Head(-5).Face(kHappy);
    gait.forward = {{0.36f, 1.2f, 0.22f}, {1, 0.3f, 0.4f}, kDown, 0.2f, -15};
    gait.backward = {{0.43f, 1.0f, -0.08f}, {1, 0, 0}, kDown, 0.2f, -15};
    return Stride(gait, speed);
}

Clip SadRun(float speed) {
    Gait gait = Running();
    gait.lift = 0.14f;
    gait.twist = 6;
    gait.upper = Pose().Hips(7).Back(18).Head(4).Face(kGlum);
    gait.forward = {.at = {0.23f, 0.89f, 0.24f}};
    gait.backward = {.at = {0.26f, 0.82f, 0}};
    return Stride(gait, speed);
}

// The shorter cycle gives 3.5 * 0.5 * 0.32 = 0.56 m of travel: quicker, smaller steps than Run's
// at the same speed.
Clip PanicRun(float speed) {
    Gait gait = Running();
    gait.cycleSeconds = 0.5f;
    gait.upper = Pose().Back(-6).Head(-8).Face(kFrightened).Mouth(1);
    gait.forward = kOpenHigh.Moved({-0.08f, 0.02f, 0.12f});
    gait.backward = kOpenHigh.Moved({0.08f, -0.12f, -0.06f});
    return Stride(gait, speed);
}

// The hips lean away from the lifted foot, over the one that stands. Four keys of 0.2 s make up
// the 0.8 s, ending in the standing pose.
Clip StepAround() {
    const Pose step =
        Pose().HipsAt({-0.03f, -0.01f, 0}).RightFoot({.at = {0.12f, 0.17f, 0.03f}, .pitch = 15});
    return Keys(Pose()).To(0.2f, step).To(0.2f, Pose()).To(0.2f, step.Mirrored()).To(0.2f, Pose()).Once();
}

}  // namespace art::clips
