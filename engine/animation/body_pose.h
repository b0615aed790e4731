#pragma once

#include <array>

#include "engine/animation/expression.h"
#include "engine/animation/posture.h"

namespace engine {

// An arm, described as the right one. It is carried by the chest, so a gesture suits any pair of legs.
struct ArmPose {
    Vec3 direction{0.19f, -0.98f, 0.08f};  // from shoulder to wrist; blending it swings the hand in an arc
    float reach = 0.485f;
    float swivel = 0;
    Vec3 wrist{0};  // the hand's turn from the forearm, as an axis scaled by degrees
    float curl = 0.25f;
    float shrug = 0;  // metres by which the shoulder is raised
};

// A leg, described as the right one, from the person's origin.
struct LegPose {
    Vec3 ankle{0.105f, kAnkleHeight, 0};
    Vec3 angles{0, 8, 0};
    float swivel = 0;
};

// One frame of a person's movement. It says where hands and feet are, not how joints turn, so that it fits
// every physique and feet stay planted while two frames are blended. Angles are pitch, yaw and roll.
struct BodyPose {
    Vec3 shift{0};  // carries the whole body, feet included
    Vec3 tilt{0};   // turns the whole body about the pelvis, feet included
    Vec3 hipOffset{0};
    Vec3 hips{0};
    Vec3 back{0};
    Vec3 head{0};
    std::array<ArmPose, 2> arms;  // by Side
    std::array<LegPose, 2> legs;
    Expression face;

    // Every member is made of floats, which blend one by one.
    static constexpr std::size_t kChannelCount = 63;
    using Channels = std::array<float, kChannelCount>;
    Channels ToChannels() const;
    static BodyPose FromChannels(const Channels& channels);
};

BodyPose Blend(const BodyPose& from, const BodyPose& to, float share);

// The same pose with left and right exchanged.
BodyPose Mirrored(const BodyPose& pose);

Posture ToPosture(const BodyPose& pose, Physique physique);

}  // namespace engine
