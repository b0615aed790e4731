/*
 * Builds the clips of fright, puzzlement and embarrassment. Each function makes a few constant
 * poses, derives variants from them, which leaves the originals as they were, and strings them
 * into timed keys. Times are the seconds each step takes, not points on a clock. A clip either
 * ends with Once, or ends with Repeat, whose time is that of the way back to the start of the
 * loop.
 */
#include "content/art/clips/clips.h"
#include "content/art/clips/stock.h"

namespace art::clips {

Clip Scared() {
    const Hand shielding{.at = {0.12f, 1.33f, 0.24f}, .curl = 0.8f};
    const Foot knockKneed{.at = {0.14f, 0.09f, 0}, .yaw = -8, .knee = -10};
    const Pose start =
        Pose().Shift({0, 0.08f, 0}).Feet(kOnTiptoe).Back(-10).Hands(kPalmForward).Face(kAstonished);
    const Pose cowering = Pose()
                              .HipsAt({0, -0.11f, -0.06f})
                              .Feet(knockKneed)
                              .Back(12)
                              .Head(-6)
                              .Shrug(0.035f)
                              .Hands(shielding)
                              .Face(kFrightened);
    // The start and the cowering take 0.42 s and play once; after them only the tremble repeats,
    // at 0.06 s each way.
    return Keys(Pose())
        .To(0.14f, start)
        .To(0.28f, cowering)
        .Loop()
        .To(0.06f, cowering.Back(12, 3, 1).Head(-6, -2))
        .Repeat(0.06f);
}

Clip Surprised() {
    const Pose jolted = Pose()
                            .Shift({0, 0.1f, -0.02f})
                            .Feet(kOnTiptoe)
                            .Back(-11)
                            .Head(-6)
                            .Hands(kPalmForward.Moved({0.1f, 0.16f, -0.06f}))
                            .Face(kAstonished);
    const Pose gaping =
        Pose().HipsAt({0, -0.015f, -0.02f}).Back(-5).Head(3).Hands(kOnCheek).Face(kAstonished);
    // A blink and a crouch prepare the jump. The hips then dip to -0.07 on landing before they
    // settle at -0.015. The steps add up to the 1.2 s promised in clips.h: 0.08 + 0.16 + 0.2 + 0.3
    // + 0.46.
    return Keys(Pose())
        .To(0.08f, Crouching(0.05f).Face({.blink = 1}))
        .To(0.16f, jolted)
        .To(0.2f, gaping.HipsAt({0, -0.07f, -0.03f}).Hands(kPalmForward))
        .To(0.3f, gaping)
        .Hold(0.46f)
        .Once();
}

Clip Disbelief() {
    const Pose pose = Pose().HipsAt({0, -0.02f, 0}).Hands(kOnHead).Face(kFrightened);
    const Pose right = pose.Back(5, 10).Head(4, 12);
    // The loop starts only once the head is turned right, so its two halves, to the mirrored pose
    // and back, take an equal 0.5 s.
    return Keys(Pose())
        .To(0.2f, pose.Hands(kPalmForward))
        .To(0.22f, pose.Back(-9).Head(-12))
        .Hold(0.3f)
        .To(0.45f, right)
        .Loop()
        .To(0.5f, right.Mirrored())
        .Repeat(0.5f);
}

Clip Facepalm() {
    // Placed with the head, because the loop turns the head between 7 and -7 behind the hand.
    const Hand onFace{{0.06f, 1.51f, 0.22f}, {-0.4f, 1, -0.1f}, kBehind, 0.15f, 0, With::Head};
    const Pose pose = Pose().Back(8).Left(kOnHip).Right(onFace).Face({.sad = 0.7f, .blink = 1});
    return Keys(Pose())
        .To(0.3f, Pose().Head(-10).Right(kPalmUp.Moved({-0.08f, 0.26f, 0.08f})).Face(kCross).Gaze(0, 0.9f))
        .To(0.15f, pose.Head(16, 7), Pace::Strike)
        .Loop()
        .To(0.55f, pose.Head(16, -7))
        .Repeat(0.55f);
}

Clip Shrug() {
    const Pose pose = Pose()
                          .Back(-3)
                          .Head(-2, 0, 11)
                          .Shrug(0.045f)
                          .Hands(kPalmUp.Moved({0.1f, 0.07f, -0.06f}))
                          .Face({.surprised = 0.2f, .sad = 0.5f});
    // Ends in the plain standing pose, after 0.35 + 0.55 + 0.4 = 1.3 s.
    return Keys(Pose()).To(0.35f, pose, Pace::Snap).Hold(0.55f).To(0.4f, Pose()).Once();
}

Clip Think() {
    const Hand onChin{{0.05f, 1.32f, 0.18f}, {-0.3f, 1, 0}, kBehind, 0.75f, -5, With::Head};
    const Pose pose = ArmsFolded().Right(onChin).Head(-5, -8, 7).Face(kFocused).Gaze(-0.6f, 0.7f);
    // Starts in the thinking pose itself, with no way in from standing. One round is two holds and
    // two turns: 1.2 + 0.7 + 1.2 + 0.7 = 3.8 s.
    return Keys(pose).Hold(1.2f).To(0.7f, pose.Head(-3, 9, -5).Gaze(0.6f, 0.7f)).Hold(1.2f).Repeat(0.7f);
}

Clip Search() {
    const Hand shading{{0.15f, 1.68f, 0.2f}, {-1, 0.1f, 0.25f}, kDown, 0.12f, 35, With::Head};
    const Pose pose =
        Pose().Feet(kPlantedWide).HipsAt({0, -0.04f, -0.03f}).Left(kOnHip).Right(shading).Face(kFocused);
    const Pose right = pose.Back(12, 26).Head(-10, 20).Gaze(0.6f);
    // The hold on the right lies inside the loop, so both sides are watched for 0.5 s in every
    // round, not only in the first.
    return Keys(Pose())
        .To(0.5f, right)
        .Loop()
        .Hold(0.5f)
        .To(0.9f, pose.Back(12, -26).Head(-10, -20).Gaze(-0.6f))
        .Hold(0.5f)
        .Repeat(0.9f);
}

Clip Toot() {
    const Pose straining = Crouching(0.1f).Hips(20, 0, 8).Hands(kFistReady).Face({.angry = 0.7f, .blink = 1});
    const Pose jolted =
        Pose().Shift({0, 0.07f, 0.04f}).Feet(kOnTiptoe).Back(-10).Hands(kBehindBack).Face(kAstonished);
    const Pose sheepish =
        Pose().Shrug(0.025f).Right(kOverMouth).Left(kBehindBack).Face({.smile = 0.5f, .sad = 0.7f});
    // The event falls between the strain and the jolt, 0.4 + 0.3 = 0.7 s in, so that the body
    // reacts to the noise. Moving it means moving the jolt as well.
    return Keys(Pose())
        .To(0.4f, straining)
        .Hold(0.3f)
        .Event("toot")
        .To(0.14f, jolted)
        .To(0.35f, sheepish.Head(4, 22).Gaze(0.8f))
        .To(0.5f, sheepish.Head(4, -22).Gaze(-0.8f))
        .To(0.4f, sheepish)
        .Once();
}

Clip WaftSmell() {
    const Hand pinching{{0.05f, 1.46f, 0.25f}, {-0.4f, 1, -0.3f}, kIn, 0.7f, 0, With::Head};
    const Hand fanning{{0.2f, 1.36f, 0.32f}, {0.4f, 1, 0.2f}, kIn, 0};
    const Pose pose = Pose().Back(-9).Head(-3, -18).Left(pinching).Face(
        {.angry = 0.5f, .sad = 0.6f, .blink = 1, .open = 0.3f});
    // Only the right hand moves in the loop, 0.15 s each way; the left goes on pinching the nose.
    return Keys(Pose())
        .To(0.35f, pose.Right(fanning))
        .Loop()
        .To(0.15f, pose.Right({{0.11f, 1.37f, 0.34f}, {-0.6f, 1, 0.2f}, kIn, 0}))
        .Repeat(0.15f);
}

}  // namespace art::clips
