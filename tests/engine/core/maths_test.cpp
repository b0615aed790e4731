/*
 * Pins down the engine's rotation conventions, its handling of directions that define no rotation,
 * and the repeatability of seeded random draws.
 */
#include <set>

#include "engine/core/random.h"
#include "tests/support/engine_test.h"

using namespace engine;

namespace {

// The order matters in the last check: turning by y, then x, then z would send right to minus
// right.
TEST(Euler, AppliesZThenXThenY) {
    EXPECT_TRUE(IsNear(FromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(IsNear(FromEuler({90, 0, 0}) * kForward, -kUp));
    // Right goes up by z, up goes forward by x, and forward goes right by y.
    EXPECT_TRUE(IsNear(FromEuler({90, 90, 90}) * kRight, kRight));
}

TEST(Euler, ReadsBackStablyWithinOneTurn) {
    // Angles come back within one turn, so -10 reads as 350 and 370 as 10. At a pitch of 90, yaw
    // and roll turn about the same axis, and the split must still stay put.
    const std::pair<Vec3, Vec3> cases[] = {
        {{-10, -30, 0}, {350, 330, 0}}, {{0, 180, 0}, {0, 180, 0}}, {{20, 370, -5}, {20, 10, 355}},
        {{90, 40, 0}, {90, 40, 0}},     {{0, 0, 360}, {0, 0, 0}},
    };
    for (const auto& [given, expected] : cases) {
        Vec3 angles = given;
        for (int trip = 0; trip < 1000; ++trip) angles = ToEuler(FromEuler(angles));
        EXPECT_TRUE(IsNear(angles, expected, 0.01f));
    }
}

TEST(Rotations, StaySaneForDegenerateDirections) {
    EXPECT_TRUE(IsNear(LookRotation(kUp) * kForward, kUp));
    EXPECT_TRUE(IsNear(LookRotation(Vec3{0}) * kForward, kForward));
    // Opposite directions leave the axis of the half turn open, so only the end point is checked.
    EXPECT_TRUE(IsNear(RotationBetween(kUp, -kUp) * kUp, -kUp));
    EXPECT_TRUE(IsNear(RotationBetween(Vec3{0}, kUp) * kRight, kRight));
}

TEST(RandomStreams, RepeatForASeedAndLeaveOutAnIntegerRangesEnd) {
    RandomStream first(7);
    RandomStream second(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        const int value = first.Range(-1, 2);
        EXPECT_EQ(value, second.Range(-1, 2));
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}

}  // namespace
