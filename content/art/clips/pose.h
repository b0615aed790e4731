#pragma once

#include <array>

#include "engine/animation/body_pose.h"

namespace art::clips {

using engine::Expression;
using engine::Vec3;

// Directions for a hand. As everything about a limb is written for the right side and mirrored for the
// left, "out" is away from the body's middle on either side.
inline constexpr Vec3 kOut{1, 0, 0};
inline constexpr Vec3 kIn{-1, 0, 0};
using engine::kUp;
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kAhead{0, 0, 1};
inline constexpr Vec3 kBehind{0, 0, -1};

// What a hand moves with. Its place is written as on a person who stands upright, except for Floor, where
// it is measured from the person's origin whatever the body does.
enum class With { Chest, Head, Hips, Floor };

// For scale: the shoulder is at (0.17, 1.29, 0) and reaches 0.5; the chest's front is at z 0.13; the lips
// are at (0, 1.5, 0.15) and the eyes 0.1 higher; the head is 0.17 in radius and a hand 0.16 long.
struct Hand {
    Vec3 at{0.262f, 0.812f, 0.04f};  // the wrist
    Vec3 fingers{0};                 // with `palm`, how the hand lies; left out, it follows the forearm
    Vec3 palm{0};
    float curl = 0.25f;  // 0 flat, 1 a fist
    float elbow = 0;     // degrees outward from where it falls by itself
    With with = With::Chest;

    Hand Moved(Vec3 offset) const;
    Hand Curled(float newCurl) const;
};

struct Foot {
    Vec3 at{0.105f, engine::kAnkleHeight, 0};  // the ankle, from the person's origin
    float pitch = 0;                           // degrees, toes down
    float yaw = 8;                             // degrees, toes out
    float knee = 0;                            // degrees outward
};

// A key pose. It starts as standing at ease, and each call gives a changed copy:
//
//     Pose().Back(10).Head(-5, 20).Right({.at = {0.3f, 1.5f, 0.2f}}).Face(kHappy)
//
// Angles are degrees: pitch leans forward, yaw turns to the person's right, roll leans to the left.
class Pose {
public:
    // Moves the pelvis and leaves the feet where they are.
    [[nodiscard]] Pose HipsAt(Vec3 offset) const;
    [[nodiscard]] Pose Hips(float pitch, float yaw = 0, float roll = 0) const;
    [[nodiscard]] Pose Back(float pitch, float yaw = 0, float roll = 0) const;
    [[nodiscard]] Pose Head(float pitch, float yaw = 0, float roll = 0) const;
    [[nodiscard]] Pose Shrug(float metres) const;

    // Move and turn the whole body, feet included.
    [[nodiscard]] Pose Shift(Vec3 offset) const;
    [[nodiscard]] Pose Tilt(float pitch, float yaw = 0, float roll = 0) const;

    [[nodiscard]] Pose Right(const Hand& hand) const;
    [[nodiscard]] Pose Left(const Hand& hand) const;
    [[nodiscard]] Pose Hands(const Hand& hand) const { return Right(hand).Left(hand); }
    [[nodiscard]] Pose RightFoot(const Foot& foot) const;
    [[nodiscard]] Pose LeftFoot(const Foot& foot) const;
    [[nodiscard]] Pose Feet(const Foot& foot) const { return RightFoot(foot).LeftFoot(foot); }

    [[nodiscard]] Pose Face(const Expression& face) const;
    [[nodiscard]] Pose Gaze(float right, float up = 0) const;
    [[nodiscard]] Pose Mouth(float open) const;
    [[nodiscard]] Pose Mirrored() const;

    engine::BodyPose ToBodyPose() const;

private:
    template <typename Change>
    Pose Changed(Change change) const;

    engine::BodyPose body{.arms = {}, .legs = {}, .face = {.smile = 0.3f}};
    std::array<Hand, 2> hands;
};

}  // namespace art::clips
