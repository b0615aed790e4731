/*
 * Defines the basic poses that the clips vary. Each starts from standing at ease and sets only
 * what differs.
 */
#include "content/art/clips/stock.h"

namespace art::clips {

using engine::kAnkleHeight;

Pose Leaning() {
    return Pose()
        .HipsAt({0.035f, -0.012f, 0})
        .Hips(0, 0, 5)
        .Back(-1, 0, -7)
        .Head(0, 0, 5)
        .LeftFoot({.at = {0.14f, kAnkleHeight, 0.06f}, .yaw = 22});
}

Pose ArmsFolded() {
    return Pose()
        .Right({{-0.03f, 1.14f, 0.2f}, {-1, 0.15f, -0.35f}, {0, -0.3f, -1}, 0.4f, 28})
        .Left({{-0.02f, 1.07f, 0.175f}, {-1, 0.2f, -0.3f}, {0, 0.3f, -1}, 0.4f, 22});
}

Pose Crouching(float depth) {
    return Pose().HipsAt({0, -depth, -0.4f * depth}).Hips(70 * depth).Back(50 * depth).Head(-70 * depth);
}

Pose Braced() {
    return Pose()
        .HipsAt({0, -0.06f, 0})
        .LeftFoot({.at = {0.12f, kAnkleHeight, 0.18f}})
        .RightFoot({.at = {0.14f, kAnkleHeight, -0.16f}, .yaw = 28});
}

// The hips drop 0.335, which is 0.48 less than the 0.815 of OnBack(). That is kSeatHeight, but
// nothing in the code ties them, so a new seat height needs a new drop here.
Pose Sitting() {
    return Pose()
        .HipsAt({0, -0.335f, 0})
        .Hips(-4)
        .Back(7)
        .Head(-3)
        .Feet({.at = {0.1f, kAnkleHeight, 0.36f}, .yaw = 4, .knee = -3})
        .Hands(kOnLap);
}

Pose Kneeling() {
    return Pose().HipsAt({0, -0.44f, 0}).Feet({.at = {0.1f, 0.13f, -0.35f}, .pitch = 110, .yaw = 0});
}

Pose OnBack() {
    return Pose()
        .Tilt(-90)
        .Shift({0, -0.815f, 0})
        .Head(24)
        .Feet({.at = {0.15f, 0.1f, -0.04f}, .pitch = 20, .yaw = 20})
        .Hands({.at = {0.34f, 0.86f, -0.06f}, .elbow = 50});
}

// The head is turned by 65 degrees so that the face does not point straight into the floor.
Pose OnFront() {
    return Pose()
        .Tilt(90)
        .Shift({0, -0.81f, 0})
        .Back(-8)
        .Head(-12, 65)
        .Feet({.at = {0.16f, 0.1f, 0.02f}, .pitch = 65})
        .Hands({{0.42f, 1.55f, 0.1f}, kUp, kAhead, 0.1f, 40});
}

}  // namespace art::clips
