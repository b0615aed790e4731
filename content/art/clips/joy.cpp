/*
 * Builds loops of celebration, laughter and dancing from strongly opposed poses. Clips that open
 * on the neutral Pose() move to a first key, mark it with Loop and never return to neutral; the
 * dances start directly on a pose of their cycle. Where a move has a left and a right half, one is
 * the mirror of the other, so an edit changes both. The cycles are too short for breathing, except
 * that of Laugh.
 */
#include "content/art/clips/clips.h"
#include "content/art/clips/stock.h"

namespace art::clips {

Clip Clap() {
    // Both hands use this one value, mirrored, so an x of 0.028 leaves the wrists 0.056 apart
    // instead of crossing.
    const Hand together{{0.028f, 1.19f, 0.27f}, {0, 0.8f, 0.7f}, kIn, 0.03f, 15};
    const Hand apart{{0.15f, 1.18f, 0.25f}, {0.3f, 0.8f, 0.7f}, kIn, 0.1f, 10};
    const Pose open = Pose().Head(-4).Hands(apart).Face(kHappy);
    // A Strike key has no slope, so the hands stop dead when they meet and part again from rest.
    return Keys(Pose())
        .To(0.3f, open)
        .Loop()
        .To(0.13f, open.Back(2).Head(-2).Hands(together), Pace::Strike)
        .Repeat(0.2f);
}

Clip Cheer() {
    const Pose coiled = Crouching(0.14f).Hands(kFistReady.Moved({0.08f, 0.14f, -0.04f})).Face(kHappy);
    const Pose up = Pose().Back(-7).Head(-10).Hands(kFistHigh).Face(kOverjoyed);
    const Pose airborne =
        up.Shift({0, 0.2f, 0}).RightFoot({.at = {0.14f, 0.34f, -0.16f}, .pitch = 55}).LeftFoot(kOnTiptoe);
    // Passing through coiled between the jumps gives each one a push-off and a landing. Mirroring
    // airborne changes the kicking leg, so a full cycle is two jumps in 1.16 seconds.
    return Keys(Pose())
        .To(0.25f, coiled)
        .Loop()
        .To(0.3f, airborne)
        .To(0.28f, coiled)
        .To(0.3f, airborne.Mirrored())
        .Repeat(0.28f);
}

Clip Victory() {
    const Pose stance = Pose().Feet(kPlantedWide).HipsAt({0, -0.012f, 0}).Left(kOnHip);
    const Pose high = stance.Back(-7, 0, 7).Head(-10, 8).Right(kFistHigh).Face(kHappy).Mouth(0.9f);
    const Pose pumped = stance.HipsAt({0, -0.08f, 0})
                            .Back(9, 0, -5)
                            .Head(2)
                            .Right(kFistReady.Moved({0.08f, 0.08f, 0}))
                            .Face(kBlissful);
    // The loop starts at the low pumped pose, so every repeat punches upwards again; the hand on
    // the hip comes from stance and stays there throughout.
    return Keys(Pose()).To(0.3f, pumped).Loop().To(0.3f, high, Pace::Snap).Hold(0.45f).Repeat(0.25f);
}

Clip Laugh() {
    const Hand onBelly{{0.14f, 1.03f, 0.15f}, {-1, -0.2f, 0.2f}, kBehind, 0.15f, 35};
    const Pose back = Pose().HipsAt({0, -0.015f, 0.02f}).Back(-13).Head(-14).Hands(onBelly).Face(kOverjoyed);
    // The calls replace values from back, taking the lean from -13 to 16, while the hands on the
    // belly and the face carry over.
    const Pose doubled = back.HipsAt({0, -0.05f, -0.05f}).Hips(10).Back(16).Head(-12);
    // Each burst of shakes ends on the pose it shakes around. The loop lasts 0.66 + 0.35 + 0.66 +
    // 0.35 = 2.02 seconds, just enough for Keys to add a breath.
    return Keys(Pose())
        .To(0.3f, back)
        .Loop()
        .Alternate(3, 0.11f, back.Back(-9).Shrug(0.02f).Mouth(0.6f), back)
        .To(0.35f, doubled)
        .Alternate(3, 0.11f, doubled.Back(20).Shrug(0.02f).Mouth(0.6f), doubled)
        .Repeat(0.35f);
}

Clip Dance() {
    const Pose stance = Pose().Feet(kPlantedWide).Face(kHappy);
    const Pose right = stance.HipsAt({0.08f, -0.035f, 0})
                           .Hips(0, -10, 11)
                           .Back(-3, 14, -20)
                           .Head(-4, 0, -4)
                           .Right(kFistHigh.Moved({0.08f, -0.06f, 0}).Curled(0.6f))
                           .Left(kFistReady.Moved({0.02f, 0.1f, 0}));
    const Pose dip = stance.HipsAt({0, -0.13f, -0.02f})
                         .Back(8)
                         .Head(3)
                         .Hands(kFistReady.Moved({0.1f, 0.14f, 0}))
                         .Face(kBlissful);
    // The hips go from 0.08 through 0 to -0.08 in x, so they sweep through the dip without
    // stopping sideways. Their height turns round there, so its slope is zero.
    return Keys(dip).To(0.24f, right).To(0.24f, dip).To(0.24f, right.Mirrored()).Repeat(0.24f);
}

Clip DiscoDance() {
    const Pose stance = Pose().Feet(kPlantedWide).Left(kOnHip).Face(kHappy);
    const Pose high = stance.HipsAt({-0.07f, -0.03f, 0})
                          .Hips(0, 0, -10)
                          .Back(-5, 10, 12)
                          .Head(-14, 22)
                          .Right({.at = {0.48f, 1.68f, 0.1f}, .curl = 0.1f, .elbow = 30});
    const Pose low = stance.HipsAt({0.07f, -0.09f, 0})
                         .Hips(0, 0, 10)
                         .Back(12, -20, -8)
                         .Head(10, -10)
                         .Right({.at = {-0.04f, 0.97f, 0.28f}, .curl = 0.1f, .elbow = 25})
                         .Face(kSly);
    // Repeat goes from low to low, a pause of 0.1 seconds that matches the Hold on high.
    return Keys(low).To(0.32f, high, Pace::Snap).Hold(0.1f).To(0.32f, low, Pace::Snap).Repeat(0.1f);
}

Clip TwistDance() {
    // The hips move back as they sink: a depth of 0.2 puts them at y -0.2 and z -0.06.
    const auto twist = [](float depth) {
        return Pose()
            .HipsAt({0.02f, -depth, -0.3f * depth})
            .Hips(8, 28)
            .Back(8, -48)
            .Head(-14, 18)
            .Face(kHappy)
            .RightFoot({.at = {0.11f, 0.11f, 0}, .pitch = 10, .yaw = 32})
            .LeftFoot({.at = {0.15f, 0.11f, 0}, .pitch = 10, .yaw = -16})
            .Hands({.at = {0.33f, 1.1f, 0.24f}, .curl = 0.8f, .elbow = 15});
    };
    Keys keys(twist(0.05f));
    // The depths run 0.05, 0.1, 0.2, 0.24, 0.2, 0.1 and back to 0.05, down and up once. Plain and
    // mirrored poses take turns, and the number of keys is even, so the side also changes where
    // the loop closes.
    for (float depth : {0.1f, 0.24f}) keys.To(0.21f, twist(depth).Mirrored()).To(0.21f, twist(0.2f));
    return keys.To(0.21f, twist(0.1f).Mirrored()).Repeat(0.21f);
}

}  // namespace art::clips
