/*
 * Builds the clips of anger and grief. Most begin with a short lead-in, such as a breath or a
 * sigh, and then call Loop() so that only the outburst repeats. The quick shaking within a loop
 * comes from Alternate(), which goes back and forth between two variants of one pose.
 */
#include "content/art/clips/clips.h"
#include "content/art/clips/stock.h"

namespace art::clips {

Clip Yell() {
    const Pose inhaling = Braced().Back(-10).Head(-6).Shrug(0.03f).Hands(kFistDown).Face(kCross);
    const Hand shaken{.at = {0.27f, 1.38f, 0.3f}, .curl = 1};
    const Pose yelling = Braced().Hips(6).Back(13).Head(-17).Left(kOnHip).Right(shaken).Face(kFurious);
    // Derived from `yelling`, so the left hand stays on the hip. Mouth() changes only the opening,
    // from 0.9 to 0.3, and leaves the anger of the face.
    const Pose between =
        yelling.Back(8).Head(-10, 5, 3).Right(shaken.Moved({0.03f, 0.07f, -0.1f})).Mouth(0.3f);
    return Keys(Pose())
        .To(0.25f, inhaling)
        .To(0.2f, yelling, Pace::Snap)
        .Loop()
        .Alternate(3, 0.14f, between, yelling)
        .To(0.35f, between.Back(-3).Head(-4))
        .Repeat(0.22f);
}

Clip Tantrum() {
    const Pose fuming =
        Pose().HipsAt({0, -0.05f, 0}).Back(12).Head(-8).Shrug(0.025f).Hands(kFistDown).Face(kFurious);
    // The hips shift to the left, over the foot that stays down, as the right one is lifted.
    const Pose raised = Pose()
                            .HipsAt({-0.04f, -0.01f, 0})
                            .Back(-3, 0, 4)
                            .Hands(kFistReady.Moved({0.08f, 0, 0}))
                            .Face(kCross)
                            .RightFoot({.at = {0.14f, 0.33f, 0.1f}, .pitch = 10});
    // `fuming` is the same on both sides, so it can end the stamp of either foot, and Mirrored()
    // is needed only for the raised one.
    return Keys(fuming)
        .To(0.24f, raised)
        .To(0.1f, fuming, Pace::Strike)
        .Hold(0.08f)
        .To(0.24f, raised.Mirrored())
        .To(0.1f, fuming, Pace::Strike)
        .Repeat(0.25f);
}

Clip Disapprove() {
    const Pose pose = ArmsFolded().Back(-4).Face({.angry = 0.8f, .blink = 0.3f});
    // The eyes turn against the head, so they stay about forward while it shakes.
    return Keys(Pose())
        .To(0.4f, pose)
        .Loop()
        .Alternate(2, 0.24f, pose.Head(4, 20).Gaze(-0.5f), pose.Head(4, -20).Gaze(0.5f))
        .To(0.25f, pose)
        .Repeat(0.7f);
}

Clip Sulk() {
    // The sigh plays once; the loop then starts from this pose and lets the hanging head drift
    // slowly from right to left.
    const Pose drooping = Pose()
                              .HipsAt({0, -0.015f, 0})
                              .Back(17)
                              .Head(17)
                              .Shrug(-0.018f)
                              .Hands({.at = {0.22f, 0.83f, 0.16f}})
                              .Face(kGlum);
    const Pose sighing = Pose().Back(-3).Head(-6).Shrug(0.025f).Face({.sad = 1, .blink = 1, .open = 0.3f});
    return Keys(Pose())
        .To(0.45f, sighing)
        .To(0.55f, drooping)
        .Loop()
        .To(1.2f, drooping.Head(17, 12, -4))
        .To(1.3f, drooping.Head(19, -10, 4))
        .Repeat(0.9f);
}

Clip Cry() {
    // The wrist is 0.14 below the eyes. With::Head keeps the fists there through the sobs.
    const Hand rubbing{{0.15f, 1.46f, 0.21f}, {-0.35f, 1, -0.1f}, {-0.5f, 0, -1}, 0.95f, 15, With::Head};
    const Pose bowed = Pose().HipsAt({0, -0.03f, 0}).Back(12).Head(4).Hands(rubbing).Face(kSobbing);
    const Pose wailing =
        Pose().Back(-7).Head(-18).Hands(kFistReady.Moved({0.05f, 0.06f, -0.03f})).Face(kSobbing).Mouth(1);
    return Keys(Pose().Face(kGlum))
        .To(0.4f, bowed)
        .Loop()
        .Alternate(4, 0.14f, bowed.Back(8).Head(2, 5).Shrug(0.025f).Mouth(0.5f), bowed)
        .To(0.35f, wailing)
        .Alternate(2, 0.15f, wailing.Head(-18, 9), wailing.Head(-18, -9))
        .Repeat(0.35f);
}

}  // namespace art::clips
