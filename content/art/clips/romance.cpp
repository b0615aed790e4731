/*
 * Builds the clips of courtship, from a shy sway to a kiss. A clip first names the hands and a
 * base pose, then derives its other keys from that base, so a change to the base reaches every key
 * made from it.
 */
#include "content/art/clips/clips.h"
#include "content/art/clips/stock.h"

namespace art::clips {

Clip BlowKiss() {
    // The wrist is 0.14 below the lips and the hand 0.16 long, so upright fingers end about at the
    // mouth. With::Head keeps them there as the head tilts.
    const Hand atLips{{0.04f, 1.36f, 0.215f}, {-0.25f, 1, -0.15f}, kBehind, 0.08f, -5, With::Head};
    const Hand sent{{0.22f, 1.35f, 0.45f}, {0.2f, 0.2f, 1}, kUp, 0, -10};
    const Pose pose = Leaning().Left(kOnHip);
    const Pose kissing = pose.Back(-4, 0, -5).Head(4, 0, 4).Right(atLips).Face(kPuckered);
    const Pose blowing = pose.Back(12, -6, -5).Head(-14, 6, 6).Right(sent).Face({.kiss = 1});
    return Keys(Pose())
        .To(0.4f, kissing)
        .Hold(0.25f)
        .Event("kiss")
        .To(0.35f, blowing, Pace::Snap)
        .Hold(0.3f)
        .To(0.5f, pose.Face(kHappy))
        .Once();
}

Clip Kiss() {
    const Hand embracing{{0.24f, 1.08f, 0.3f}, {-0.2f, 0.1f, 1}, kIn, 0.3f, 20};
    // A roll of -10 tilts the head to the person's own right, so two people who face each other in
    // this pose tilt to opposite sides.
    const Pose leaning =
        Pose().HipsAt({0, -0.008f, 0.02f}).Back(9).Head(-16, 0, -10).Hands(embracing).Face(kPuckered);
    return Keys(Pose().Face(kPleased)).To(0.2f, Pose().Back(-4).Face(kHappy)).To(0.5f, leaning).Rest();
}

Clip Flirt() {
    const Hand inHair{{0.24f, 1.47f, 0.08f}, {0, 1, -0.4f}, kIn, 0.4f, 10, With::Head};
    // Mirrored() comes before the hands are placed. After them, it would swap the hand on the hip
    // with the one in the hair.
    const Pose pose =
        Leaning().Mirrored().Left(kOnHip).Right(inHair).Head(5, -8, -10).Face(kSly).Gaze(0.3f, 0.2f);
    const Pose tossed = pose.Back(-5, 8, 7)
                            .Head(-8, 6, 4)
                            .Right(inHair.Moved({0.05f, 0.07f, -0.05f}).Curled(0.1f))
                            .Face(kHappy);
    return Keys(Pose())
        .To(0.5f, pose)
        .Loop()
        .Hold(0.3f)
        .To(0.5f, tossed)
        .To(0.5f, pose.Face(kBlissful))
        .Repeat(0.5f);
}

Clip Lovestruck() {
    const Pose swaying =
        Pose().HipsAt({0.025f, -0.012f, 0}).Back(3, 8, -5).Head(-4, 0, -12).Hands(kOnCheek).Face(kBlissful);
    return Keys(Pose()).To(0.45f, swaying).Loop().To(0.7f, swaying.Mirrored()).Repeat(0.7f);
}

Clip Shy() {
    const Hand clasped{{0.07f, 0.89f, 0.17f}, {-0.6f, -1, 0.1f}, kBehind, 0.35f, 10};
    const Pose pose = Pose().Hands(clasped).Shrug(0.015f).Face(kPleased).RightFoot(
        {.at = {0.09f, 0.15f, -0.1f}, .pitch = 32, .yaw = -8});
    // The eyes turn against the body, left while the back is turned right, and look up from a
    // lowered head.
    return Keys(pose.Back(2, 9).Head(12, 6, -8).Gaze(-0.4f, 0.5f))
        .To(1.1f, pose.Back(2, -9).Head(12, -4, -4).Gaze(0.4f, 0.5f))
        .Repeat(1.1f);
}

}  // namespace art::clips
