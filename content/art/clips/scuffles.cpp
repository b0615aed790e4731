/*
 * Builds the clips of a fight: a guard, a push, a punch and a slap. Each blow winds up, reaches
 * its target with Pace::Strike and marks that moment with a "hit" event, so a change to the times
 * before the event also moves the hit.
 */
#include "content/art/clips/clips.h"
#include "content/art/clips/stock.h"

namespace art::clips {

namespace {

// The yaws of hips, back and head nearly cancel (14 + 4 - 16 = 2), which keeps the face forward
// over a turned body.
Pose Guarding() {
    return Braced()
        .Hips(0, 14)
        .Back(8, 4)
        .Head(0, -16)
        .Right(kFistReady.Moved({-0.05f, 0.08f, -0.02f}))
        .Left(kFistReady.Moved({-0.06f, 0.12f, 0.08f}))
        .Face(kCross);
}

}  // namespace

Clip Guard() {
    return Keys(Guarding()).To(0.25f, Guarding().HipsAt({0, -0.1f, 0.02f})).Repeat(0.25f);
}

// The feet of Braced() stay planted in both poses while the hips travel from -0.07 to 0.12, so the
// push comes from the legs as well as the arms.
Clip Push() {
    const Hand palm{{0.2f, 1.2f, 0.2f}, {0.1f, 1, 0.1f}, kAhead, 0.05f, 10};
    const Pose gathered = Braced().HipsAt({0, -0.08f, -0.07f}).Back(-7).Hands(palm).Face(kCross);
    const Pose shoving = Braced()
                             .HipsAt({0, -0.1f, 0.12f})
                             .Hips(8)
                             .Back(10)
                             .Head(-14)
                             .Hands(palm.Moved({0, 0.2f, 0.28f}))
                             .Face(kFurious);
    return Keys(Pose())
        .To(0.35f, gathered)
        .To(0.14f, shoving, Pace::Strike)
        .Event("hit")
        .Hold(0.25f)
        .To(0.5f, Pose().Face(kSly))
        .Once();
}

Clip Punch() {
    // The back turns right to draw the fist behind, and the head turns against it: 14 + 28 - 38 =
    // 4. On landing the sum is -14 - 24 + 34 = -4, so the face hardly leaves the target.
    const Pose wound = Guarding()
                           .HipsAt({0.02f, -0.09f, -0.06f})
                           .Back(0, 28)
                           .Head(0, -38)
                           .Right({.at = {0.32f, 1.26f, 0.1f}, .curl = 1, .elbow = 50});
    // Measured from the origin, the fist lands at height 1.4 and 0.66 ahead, however the body
    // leans.
    const Hand fist{{0.04f, 1.4f, 0.66f}, kAhead, kDown, 1, 45, With::Floor};
    const Pose landed = Guarding()
                            .HipsAt({0, -0.08f, 0.1f})
                            .Hips(4, -14)
                            .Back(10, -24)
                            .Head(-8, 34)
                            .Right(fist)
                            .Face(kFurious);
    return Keys(Guarding())
        .To(0.28f, wound)
        .To(0.11f, landed, Pace::Strike)
        .Event("hit")
        .Hold(0.15f)
        .To(0.36f, Guarding())
        .Once();
}

Clip Slap() {
    const Pose raised =
        Braced().Back(-5, 30).Head(0, -28).Right({{0.5f, 1.5f, 0}, {0.4f, 1, 0}, kAhead, 0, 20}).Face(kCross);
    const Pose landed = Braced()
                            .HipsAt({0, -0.05f, 0.08f})
                            .Back(8, -14)
                            .Head(-4, 12)
                            .Face(kFurious)
                            .Right({{0.13f, 1.46f, 0.55f}, {0, 0.6f, 1}, kIn, 0, 25, With::Floor});
    // Negative x carries the right hand past the middle to the left, as the back turns on from -14
    // to -36 degrees.
    const Pose through =
        landed.Back(12, -36).Head(-4, 28).Right({{-0.08f, 1.28f, 0.38f}, {-0.6f, 0.3f, 1}, kIn, 0.1f, 30});
    return Keys(Pose())
        .To(0.35f, raised)
        .Hold(0.08f)
        .To(0.1f, landed, Pace::Strike)
        .Event("hit")
        .To(0.14f, through, Pace::Snap)
        .To(0.55f, Pose().Hands(kOnHip).Face(kCross))
        .Once();
}

}  // namespace art::clips
