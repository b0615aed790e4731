/*
 * Builds the clips for sitting down, getting up, dozing, sleeping, begging and proposing. Each one
 * strings poses into timed keys, where the number given to To() is the time taken to reach that
 * pose. Where Loop() is called, the keys before it are a lead-in and only those after it repeat.
 */
#include "content/art/clips/clips.h"
#include "content/art/clips/stock.h"

namespace art::clips {

namespace {

constexpr float kAheadOfSeat = 0.3f;

// A seated person's origin lies below the seat, so standing in front of it means being 0.3 ahead
// of the origin. HipsAt() leaves the feet where they are, hence hips and feet both get the offset.
Pose BeforeSeat() {
    return Pose().HipsAt({0, 0, kAheadOfSeat}).Feet({.at = {0.105f, 0.09f, kAheadOfSeat}});
}

Pose HalfRisen() {
    return BeforeSeat()
        .HipsAt({0, -0.25f, 0.1f})
        .Hips(26)
        .Back(18)
        .Head(-24)
        .Hands(kOnLap.Moved({0, -0.12f, 0.06f}));
}

Clip Fidgeting(const Pose& pose) {
    return Keys(pose).Hold(1.6f).To(1.2f, pose.Head(-4, 6, 4).Gaze(0.3f)).Hold(2).Repeat(1.4f);
}

Pose Slumbering(const Pose& pose) {
    return pose.Face(kAsleep);
}

}  // namespace

Clip Sit() {
    return Fidgeting(Sitting());
}

Clip SitAtTable() {
    return Fidgeting(Sitting().Back(13).Head(-8).Hands(kOnTable));
}

Clip SitLegsCrossed() {
    // Positive x is outward for either foot, so -0.1 puts the right ankle 0.1 to the left of the
    // middle, past the left ankle at 0.03 and 0.21 above it.
    const Foot crossed{.at = {-0.1f, 0.3f, 0.5f}, .pitch = 25, .yaw = -8, .knee = 12};
    const Foot under{.at = {0.03f, 0.09f, 0.34f}, .yaw = 0};
    const Pose pose =
        Sitting().RightFoot(crossed).LeftFoot(under).Hands(kOnLap.Moved({-0.04f, 0.06f, 0.02f}));
    return Fidgeting(pose.Face(kPleased));
}

Clip SitDown() {
    return Keys(BeforeSeat())
        .To(0.4f, HalfRisen())
        .To(0.25f, Sitting().Back(16).Head(0))
        .To(0.25f, Sitting())
        .Once();
}

// Starts in the pose in which SitDown() ends and ends in the one in which it starts, so the two
// can follow each other without a jump.
Clip StandUp() {
    return Keys(Sitting())
        .To(0.2f, Sitting().Hips(8).Back(22).Head(-16))
        .To(0.22f, HalfRisen())
        .To(0.3f, BeforeSeat().Back(-4))
        .To(0.18f, BeforeSeat())
        .Once();
}

Clip SleepAtTable() {
    const Pose woozy = Sitting().Face({.blink = 0.6f, .open = 0.3f});
    // Measured from the floor, the hands stay at 0.75 + 0.04 = 0.79 while the back goes from 36
    // degrees to 31 and down again in the bounce after "land".
    const Hand pillow{{0.22f, kTableHeight + 0.04f, 0.56f}, {-0.8f, 0, 0.6f}, kDown, 0.3f, 55, With::Floor};
    const Pose slumped = Slumbering(Sitting().Hips(20).Back(36).Head(10, 55).Hands(pillow));
    return Keys(woozy)
        .To(0.5f, woozy.Back(4, 0, 9).Head(10, 0, 14))
        .To(0.6f, woozy.Back(0, 0, -9).Head(-12, 0, -14))
        .To(0.4f, Slumbering(woozy.Back(-4).Head(-14).Hands(kOnTable)))
        .To(0.45f, slumped, Pace::Strike)
        .Event("land")
        .To(0.12f, slumped.Back(31))
        .To(0.18f, slumped)
        .Rest();
}

Clip Doze() {
    const Pose asleep = Slumbering(Pose().Back(12, 0, 4).Head(26, 0, 14).Shrug(-0.012f));
    const Pose yawn = Pose().Back(-7).Head(-14).Right(kOverMouth).Face({.blink = 1, .open = 1});
    return Keys(Pose())
        .To(0.5f, yawn)
        .Hold(0.4f)
        .To(1, asleep)
        .Loop()
        .To(1.5f, asleep.Back(7, 0, 4).Head(16, 0, 14).Mouth(0.6f))
        .Repeat(1.3f);
}

Clip SleepLying() {
    // Places are written as for someone upright, so -0.1 in y moves the hand toward the feet, not
    // toward the floor.
    const Pose asleep = Slumbering(OnBack().Head(22, 25).Right(kOnHeart.Moved({0.02f, -0.1f, -0.02f})));
    return Keys(asleep).To(1.6f, asleep.Mouth(0.6f)).Repeat(1.4f);
}

Clip Beg() {
    const Hand clasped{{0.035f, 1.2f, 0.27f}, {0, 1, 0.45f}, kIn, 0.08f, 10};
    const Pose pleading =
        Kneeling().Back(4).Head(-18).Hands(clasped).Face({.sad = 1, .open = 0.4f, .gazeY = 0.5f});
    return Keys(Pose().Face(kFrightened))
        .To(0.25f, Crouching(0.3f).Feet(kOnTiptoe).Face(kFrightened))
        .To(0.3f, pleading)
        .Loop()
        .To(0.3f, pleading.Back(14).Head(-22).Hands(clasped.Moved({0, 0.07f, 0.06f})).Mouth(0.7f))
        .Repeat(0.35f);
}

Clip Propose() {
    // Kneeling() puts both feet behind, so LeftFoot() has to come after it to bring one forward.
    const Pose down =
        Kneeling().LeftFoot({.at = {0.12f, 0.09f, 0.4f}}).Back(3).Head(-16).Left(kOnHeart).Face(kHappy);
    const Hand offering{{0.12f, 1.32f, 0.44f}, {0, 0.2f, 1}, kUp, 0.3f, -10};
    return Keys(Pose())
        .To(0.3f, Braced().HipsAt({0, -0.18f, 0}).Back(14))
        .To(0.35f, down)
        .To(0.4f, down.Right(offering), Pace::Snap)
        .Rest();
}

}  // namespace art::clips
