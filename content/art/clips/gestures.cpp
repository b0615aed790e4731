/*
 * Builds a clip per function by naming a few key poses as variations of a base pose and handing
 * them to Keys, which fills in the frames. A chain ends in Once for an action that plays through,
 * Repeat for a cycle, or Rest for a pose that stays. Several clips share their end poses and so
 * join without a jump: PickUp ends exactly where Hold and Drink begin, and ReleaseArrow starts
 * from the last pose of DrawBow. Change such a pose in its shared helper or constant, not in one
 * clip.
 */
#include "content/art/clips/clips.h"
#include "content/art/clips/stock.h"

namespace art::clips {

namespace {

// The grip behind PickUp, Hold, Give and Drink; changing it here keeps their joins matched.
constexpr Hand kHoldingUpright{{0.2f, 1.1f, 0.27f}, {-0.25f, 0.1f, 1}, kIn, 0.62f};

// The head's yaw of -62 offsets the 30 of the hips and the 35 of the back, leaving 3. Turning the
// hips or back further calls for a matching change to the head.
Pose Archer() {
    return Pose()
        .Feet(kPlantedWide)
        .HipsAt({0, -0.015f, 0})
        .Hips(0, 30)
        .Back(0, 35)
        .Head(0, -62)
        .Face(kFocused);
}

// Both hands are With::Floor, so their targets ignore the turned trunk; tied to the chest they
// would swing round with its yaw.
Pose Nocked() {
    return Archer()
        .Left({{0.04f, 1.34f, 0.63f}, kAhead, kIn, 0.9f, 20, With::Floor})
        .Right({{0.09f, 1.33f, 0.28f}, {-0.3f, 0, 1}, kIn, 0.6f, 55, With::Floor});
}

// The left hand keeps its target from Nocked, while the right one is drawn from z 0.28 to -0.03.
Pose Drawn() {
    return Nocked().Back(-3, 38).Right({{0.2f, 1.38f, -0.03f}, {-0.3f, 0.1f, 1}, kIn, 0.7f, 80, With::Floor});
}

// Mirrored has to come first: it swaps the hands and flips the trunk, and the calls after it then
// set the final sides directly.
Pose Aiming() {
    return Braced().Mirrored().Back(0, -16).Head(0, 16).Left(kOnHip).Face(kSly).Right(
        {{0.12f, 1.26f, 0.52f}, kAhead, kIn, 0.8f, 0, With::Floor});
}

}  // namespace

// The open hand arrives at 0.7 seconds and has closed by 0.85. Event takes the time of the newest
// key, so "grab" must stay right after the curled key.
Clip PickUp() {
    const Pose stooping = Crouching(0.48f)
                              .Feet(kPlantedWide)
                              .Hips(48)
                              .Back(34, -14)
                              .Head(-20)
                              .Left(kOnLap.Moved({0.04f, -0.16f, 0.1f}));
    // With::Floor measures the height of 0.15 from the ground, however far the crouch and the bent
    // back lower the chest.
    const Hand atFloor{{0.1f, 0.15f, 0.38f}, {0, -1, 0.5f}, kBehind, 0.05f, 0, With::Floor};
    return Keys(Pose())
        .To(0.2f, Pose().Back(-3).Head(20).Gaze(0, -0.6f))
        .To(0.5f, stooping.Right(atFloor))
        .To(0.15f, stooping.Right(atFloor.Curled(0.7f)))
        .Event("grab")
        .To(0.55f, Pose().Back(-3).Head(10).Right(kHoldingUpright).Face(kPleased))
        .To(0.2f, Pose().Right(kHoldingUpright).Face(kPleased))
        .Once();
}

// The back first turns to 8 and then swings to -16, so the arm is drawn in before it is thrown
// out.
Clip Point() {
    const Pose pointing = Pose()
                              .Back(4, -16)
                              .Head(-3, 14)
                              .Left(kOnHip)
                              .Face({.angry = 0.3f, .open = 0.4f})
                              .Right({{0.3f, 1.4f, 0.48f}, {0.28f, 0.2f, 1}, kIn, 0.05f});
    return Keys(Pose())
        .To(0.25f, Pose().Back(-3, 8).Right(kFistReady.Moved({0.06f, 0.2f, -0.04f})))
        .To(0.25f, pointing, Pace::Snap)
        .Rest();
}

// The grip is first pulled back by 0.08 in z, which gives the offering movement a longer way to
// travel.
Clip Give() {
    const Pose offering = Pose()
                              .Back(9, -10)
                              .Head(-5, 10, 5)
                              .Right({{0.2f, 1.19f, 0.42f}, kAhead, kUp, 0.3f, -10})
                              .Face(kPleased);
    return Keys(Pose())
        .To(0.3f, Pose().Right(kHoldingUpright.Moved({0, 0, -0.08f})))
        .To(0.45f, offering, Pace::Snap)
        .Rest();
}

// One key is enough: Rest adds a second with the same pose, and breathing supplies the movement
// between them.
Clip Hold() {
    return Keys(Pose().Right(kHoldingUpright).Face(kPleased)).Rest();
}

// The raise of 0.35 seconds plays once, because outward is marked as the loop's key. The swing
// itself lasts 0.44 seconds, too short for Keys to add breathing.
Clip Wave() {
    const Pose pose = Pose().Back(0, 0, 4).Head(-2, 0, 6).Face(kHappy);
    const Pose inward = pose.Right({{0.35f, 1.53f, 0.14f}, {-0.2f, 1, 0}, kAhead, 0, 10});
    const Pose outward = pose.Right({{0.5f, 1.47f, 0.13f}, {0.8f, 1, 0}, kAhead, 0, -5});
    return Keys(Pose()).To(0.35f, outward).Loop().To(0.22f, inward).Repeat(0.22f);
}

// The low pose is derived from pose and not from high, so it also drops the tiptoe feet and the
// open mouth.
Clip WaveForHelp() {
    const Pose pose = Pose().Head(-8).Face(kFrightened);
    const Pose high =
        pose.Hands(kOpenHigh.Moved({-0.12f, 0.06f, 0})).Feet(kOnTiptoe).HipsAt({0, 0.05f, 0}).Mouth(1);
    return Keys(Pose())
        .To(0.3f, high)
        .Loop()
        .To(0.24f, pose.HipsAt({0, -0.04f, 0}).Hands(kOpenHigh.Moved({0.16f, -0.2f, 0})))
        .Repeat(0.24f);
}

Clip Drink() {
    const Pose holding = Pose().Right(kHoldingUpright).Face(kPleased);
    // Both hands at the mouth are tied to the head, so they follow its pitch from 5 to -20 and on
    // to -24 without a new position for each tilt.
    const Hand atLips{{0.085f, 1.39f, 0.23f}, {-0.5f, 0.5f, 0.6f}, {-1, 0, -0.6f}, 0.62f, 15, With::Head};
    const Hand tipped{{0.075f, 1.41f, 0.285f}, {-0.4f, 1, 0.1f}, {-1, -0.4f, 0}, 0.62f, 30, With::Head};
    const Pose gulping = Pose().Back(-6).Head(-20).Right(tipped).Face({.kiss = 0.5f, .blink = 1});
    return Keys(holding)
        .To(0.5f, holding.Head(5).Right(atLips).Face({.kiss = 0.6f}))
        .To(0.35f, gulping)
        .Event("sip")
        .Alternate(2, 0.2f, gulping.Head(-24), gulping)
        .To(0.45f, holding.Head(4).Face(kBlissful).Mouth(0.5f))
        .To(0.3f, holding)
        .Once();
}

Clip Read() {
    const Hand onBook{{0.15f, 1.12f, 0.26f}, {-0.1f, 0.6f, 1}, {-0.7f, 0.7f, -0.4f}, 0.25f};
    const Pose pose = Pose().Back(4).Hands(onBook).Face({.smile = 0.2f, .blink = 0.2f});
    // The slow sweep and quick return make a loop of 2.1 seconds, just over the 2 from which Keys
    // adds a breath.
    return Keys(pose.Head(18, -6).Gaze(-0.5f, -0.6f))
        .To(1.7f, pose.Head(19, 6).Gaze(0.5f, -0.6f))
        .Repeat(0.4f);
}

Clip Write() {
    const Hand pen{
        {0.13f, kTableHeight + 0.06f, 0.35f}, {-0.5f, -0.1f, 1}, {-0.7f, -0.7f, 0}, 0.7f, 20, With::Floor};
    const Pose pose = Sitting().Back(18).Head(14, 0, 8).Left(kOnTable).Face(kFocused).Gaze(0, -0.7f);
    Keys keys(pose.Right(pen));
    // Each pass is one stroke: the hand goes 0.02 further along x while moving out 0.025 in z,
    // then comes straight back in z. Four strokes take 0.96 seconds, and Repeat returns to the
    // start of the line.
    for (float along : {0.02f, 0.04f, 0.06f, 0.08f})
        keys.To(0.12f, pose.Right(pen.Moved({along, 0, 0.025f})))
            .To(0.12f, pose.Right(pen.Moved({along, 0, 0})));
    return keys.Repeat(0.35f);
}

Clip PhoneCall() {
    // Tied to the head, so the hand stays at the ear when the head turns and tips later in the
    // loop.
    const Hand atEar{{0.195f, 1.44f, 0.1f}, {0.1f, 1, -0.45f}, kIn, 0.45f, -5, With::Head};
    const Pose pose = Leaning().Head(-3, 0, -9).Right(atEar).Left(kOnHip).Face(kPleased).Gaze(-0.4f, 0.3f);
    return Keys(pose)
        .Alternate(3, 0.17f, pose.Mouth(0.55f), pose)
        .To(0.5f, pose.Head(4, -10, -7))
        .Hold(0.9f)
        .Repeat(0.5f);
}

Clip Text() {
    const Hand onPhone{{0.09f, 1.13f, 0.25f}, {-0.45f, 0.5f, 1}, {-0.5f, 0.8f, -0.4f}, 0.4f};
    const Pose pose = Pose().Back(5).Head(20).Hands(onPhone).Face(kPleased).Gaze(0, -0.7f);
    // Both hands have the same grip in pose, so mirroring tap passes the press from the right hand
    // to the left.
    const Pose tap = pose.Right(onPhone.Moved({0, 0.012f, 0}).Curled(0.6f));
    return Keys(pose)
        .Alternate(4, 0.13f, tap, tap.Mirrored())
        .To(0.3f, pose.Head(16, 0, 5).Mouth(0.4f))
        .Hold(0.5f)
        .Repeat(0.3f);
}

// The last key must stay Drawn, the first key of ReleaseArrow, or the arm would jump between the
// two clips.
Clip DrawBow() {
    return Keys(Archer().Face(kPleased)).To(0.4f, Nocked()).Hold(0.1f).To(0.4f, Drawn()).Hold(0.1f).Once();
}

// Ends on Nocked and not on the Archer pose that opens DrawBow.
Clip ReleaseArrow() {
    const Pose loosed =
        Drawn().Right({{0.27f, 1.42f, -0.16f}, {0, 0.5f, 1}, kIn, 0, 80, With::Floor}).Face(kHappy);
    return Keys(Drawn()).To(0.14f, loosed, Pace::Snap).Hold(0.2f).To(0.36f, Nocked()).Once();
}

Clip AimToy() {
    return Keys(Aiming()).Rest();
}

// "pop" falls at 0.45 + 0.45 + 0.3 = 1.2 seconds, as the hold ends and the recoil begins. The
// final aim keeps the kCross face, unlike the kSly one of AimToy.
Clip ShootToy() {
    const Pose aiming = Aiming().Face(kCross);
    const Pose recoil = aiming.Back(-8, -10)
                            .Right({{0.14f, 1.42f, 0.38f}, {0, 1, 0.8f}, kIn, 0.8f, 0, With::Floor})
                            .Face(kFurious);
    return Keys(Pose().Face(kCross))
        .To(0.45f, Pose().Back(0, 14).Right(kBehindBack).Face(kCross))
        .To(0.45f, aiming, Pace::Snap)
        .Hold(0.3f)
        .Event("pop")
        .To(0.1f, recoil)
        .To(0.4f, aiming)
        .Rest();
}

// The loop starts once the hands are up, so what repeats is a tremble of 0.01 along x, there and
// back in 0.14 seconds.
Clip HandsUp() {
    const Hand raised{{0.41f, 1.53f, 0.08f}, {0.1f, 1, 0}, kAhead, 0, 15};
    const Pose pose =
        Pose().HipsAt({0, -0.03f, -0.02f}).Back(-6).Head(5).Shrug(0.02f).Hands(raised).Face(kFrightened);
    return Keys(Pose())
        .To(0.3f, pose, Pace::Snap)
        .Loop()
        .To(0.07f, pose.Hands(raised.Moved({0.01f, 0, 0})))
        .Repeat(0.07f);
}

Clip Carry() {
    const Pose pose = Pose()
                          .Feet(kPlantedWide)
                          .HipsAt({0, -0.03f, 0})
                          .Back(-7)
                          .Head(8, 18)
                          .Face(kHappy)
                          .Right({{0.29f, 1.0f, 0.36f}, {-0.4f, 0.5f, 1}, {-0.6f, 1, -0.3f}, 0.45f, -5})
                          .Left({{0.27f, 0.98f, 0.33f}, {-0.1f, 0.4f, 1}, kUp, 0.45f, -5});
    return Keys(pose).Rest();
}

// The legs trade the same two Foot values every half second, so the kick ends where it began.
Clip BeCarried() {
    const Hand onChest{{-0.06f, 1.27f, 0.135f}, {1, 0.6f, -0.1f}, kBehind, 0.1f, 0, With::Floor};
    const Foot dangling{.at = {0.07f, 0.45f, 0.42f}, .pitch = 50, .yaw = 0};
    const Foot kicking{.at = {0.07f, 0.48f, 0.6f}, .pitch = 25, .yaw = 0};
    const Pose pose = Pose()
                          .Tilt(-46, -90)
                          .Shift({0.04f, 0.06f, 0.31f})
                          .Back(12)
                          .Head(14, -10)
                          .Left(onChest)
                          .Right(kOnHeart)
                          .Face(kHappy);
    return Keys(pose.RightFoot(dangling).LeftFoot(kicking))
        .To(0.5f, pose.RightFoot(kicking).LeftFoot(dangling))
        .Repeat(0.5f);
}

}  // namespace art::clips
