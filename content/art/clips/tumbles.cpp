/*
 * Builds jumps, a dive and falls. Two helpers, ToppleBack() and SlideOnFront(), add the ending
 * shared by several falls to keys that the caller has begun, and return the finished clip. The
 * poses themselves shift the body away from its origin, so a fall ends with the person lying
 * behind or ahead of where it began.
 */
#include "content/art/clips/clips.h"
#include "content/art/clips/stock.h"

namespace art::clips {

namespace {

constexpr Hand kSwungBack{.at = {0.27f, 0.92f, -0.26f}};

Pose Coiled() {
    return Crouching(0.24f).Hands(kSwungBack).Face(kFocused);
}

Pose Springing() {
    return Crouching(0.1f).Hands({.at = {0.3f, 1.15f, 0.42f}, .elbow = 20}).Face(kPleased);
}

Pose Stretched() {
    return Pose().Feet(kOnTiptoe).Back(-6).Head(-8).Hands(kOpenHigh).Face(kHappy);
}

Pose Flying() {
    return Stretched()
        .RightFoot({.at = {0.12f, 0.36f, -0.14f}, .pitch = 55})
        .LeftFoot({.at = {0.12f, 0.2f, 0.05f}, .pitch = 35});
}

Pose Absorbing() {
    return Crouching(0.22f).Hands({.at = {0.36f, 1.1f, 0.32f}}).Face(kPleased);
}

// Gives the drop of OnBack() again, because Shift() takes all three axes, and lies 0.6 behind the
// origin.
Pose Fallen() {
    return OnBack().Shift({0, -0.815f, -0.6f}).Face(kDazed);
}

// Topples from wherever the keys have got to.
Clip ToppleBack(Keys& keys, const Pose& upperBody) {
    // Only this key uses the caller's pose, tilted and shifted as a whole. From the next key on,
    // arms, head and face come from Fallen().
    const Pose toppling =
        upperBody.Tilt(-36).Shift({0, -0.2f, -0.4f}).RightFoot({.at = {0.12f, 0.25f, 0.3f}});
    // On the back, ahead in body terms is up, so a z of 0.45 holds the feet in the air.
    const Pose legsUp = Fallen().Face(kWincing).Hands(kOutWide).Feet({.at = {0.16f, 0.28f, 0.45f}});
    return keys.To(0.25f, toppling)
        .To(0.22f, legsUp, Pace::Strike)
        .Event("land")
        .To(0.14f, legsUp.Shift({0, -0.76f, -0.6f}).Head(36).Feet({.at = {0.18f, 0.42f, 0.6f}}))
        .To(0.3f, Fallen().Hands({.at = {0.62f, 1.14f, -0.04f}, .elbow = 70}))
        .To(0.4f, Fallen().Head(24, 20))
        .Once();
}

Clip SlideOnFront(Keys& keys, float distance) {
    // The pelvis comes to rest `distance` ahead of the origin in shrinking steps: for 1.5 it is at
    // 1.3 on impact, then at 1.45, then at 1.5.
    const auto lying = [](float ahead) { return OnFront().Shift({0, -0.81f, ahead}).Face(kDazed); };
    const Pose impact = lying(distance - 0.2f).Head(-35).Face(kWincing);
    return keys.To(0.22f, impact, Pace::Strike)
        .Event("land")
        .To(0.18f, lying(distance - 0.05f)
                       .Tilt(98)
                       .Back(-22)
                       .Head(-30, 20)
                       .Feet({.at = {0.15f, 0.42f, -0.4f}, .pitch = 110}))
        .To(0.15f, lying(distance).Tilt(94).Back(-14).Feet({.at = {0.15f, 0.2f, -0.27f}, .pitch = 90}))
        .To(0.2f, lying(distance))
        .Once();
}

}  // namespace

// The height is in the poses: 0.18, then 0.45, then none. The feet are down again after 0.22 +
// 0.09 + 0.09 + 0.15 + 0.2 = 0.75, which is when "land" falls.
Clip Jump() {
    return Keys(Pose())
        .To(0.22f, Coiled())
        .To(0.09f, Springing())
        .To(0.09f, Stretched().Shift({0, 0.18f, 0}))
        .To(0.15f, Flying().Shift({0, 0.45f, 0}))
        .To(0.2f, Stretched().Hands(kOutWide), Pace::Strike)
        .Event("land")
        .To(0.12f, Absorbing())
        .To(0.23f, Pose().Face(kPleased))
        .Once();
}

// Unlike Jump(), this shifts no pose upward; it goes on flailing at the origin's own height until
// something else ends the loop.
Clip TakeOff() {
    const Pose flailing = Flying().Left(kOpenHigh.Moved({0.14f, -0.25f, 0}));
    return Keys(Pose())
        .To(0.16f, Coiled())
        .To(0.09f, Springing())
        .To(0.1f, Stretched())
        .To(0.2f, flailing)
        .Loop()
        .To(0.35f, flailing.Mirrored())
        .Repeat(0.35f);
}

Clip Land() {
    return Keys(Stretched().Hands(kOutWide))
        .To(0.14f, Absorbing())
        .To(0.4f, Pose().Face(kPleased), Pace::Snap)
        .Once();
}

// Begins and ends in Flying(), so that it fits in the middle of a flight. The back swings from 18
// degrees right to 18 left, which brings the right shoulder forward into the slap.
Clip ReachUp() {
    const Pose ready =
        Flying().Left(kOutWide).Back(-12, 18).Head(-14).Right({{0.33f, 1.62f, -0.1f}, kUp, kAhead, 0, 40});
    const Pose slap =
        ready.Back(6, -18, 8).Head(-22, 12).Right({{0.24f, 1.68f, 0.32f}, {0, 1, 0.3f}, kAhead, 0, 20});
    return Keys(Flying())
        .To(0.16f, ready)
        .To(0.12f, slap, Pace::Strike)
        .Event("hit")
        .Hold(0.25f)
        .To(0.3f, Flying())
        .Once();
}

Clip Dive() {
    const Pose flying = Stretched().Head(-35).Feet({.at = {0.1f, 0.1f, 0}, .pitch = 55}).Face(kFrightened);
    // SlideOnFront() takes the keys by reference and goes on from the last one, so they need a
    // name here.
    Keys keys(Pose().Face(kAstonished));
    keys.To(0.2f, Coiled().Face(kAstonished))
        .To(0.08f, Springing().Face(kAstonished))
        .To(0.14f, flying.Tilt(40).Shift({0, -0.08f, 0.45f}))
        .To(0.18f, flying.Tilt(80).Shift({0, 0, 0.95f}));
    return SlideOnFront(keys, 1.5f);
}

Clip FallBack() {
    const Pose struck =
        Pose().HipsAt({0, -0.04f, -0.1f}).Back(-14).Head(10).Hands(kPalmForward).Face(kFrightened);
    // The braces matter: with round brackets, `Keys keys(Pose());` would declare a function.
    Keys keys{Pose()};
    keys.To(0.14f, struck);
    return ToppleBack(keys,
                      Pose().Head(14).Hands(kOpenHigh.Moved({0, -0.15f, 0.2f})).Face(kFrightened).Mouth(1));
}

Clip FallForward() {
    const Pose tripping = Pose()
                              .Tilt(30)
                              .Shift({0, -0.13f, 0.3f})
                              .Head(-25)
                              .Hands(kPalmForward.Moved({0.05f, 0.2f, 0.12f}))
                              .RightFoot({.at = {0.11f, 0.3f, -0.25f}, .pitch = 60})
                              .Face(kFrightened);
    Keys keys{Pose()};
    keys.To(0.12f, Pose().Back(-8).Hands(kOutWide).Face(kAstonished)).To(0.26f, tripping);
    return SlideOnFront(keys, 0.85f);
}

Clip Faint() {
    // With::Head keeps the hand at the brow while the back sways 8 degrees to the left and then to
    // the right.
    const Hand toBrow{{0.13f, 1.67f, 0.21f}, {-1, 0.3f, 0}, kAhead, 0.3f, 30, With::Head};
    const Pose swooning = Pose().Back(-8).Head(-12).Right(toBrow).Face(kWincing);
    Keys keys(Pose().Face(kAstonished));
    keys.To(0.4f, swooning.HipsAt({0.04f, -0.02f, 0}).Back(-6, 0, 8))
        .To(0.5f, swooning.HipsAt({-0.04f, -0.04f, 0}).Back(-12, 0, -8));
    return ToppleBack(keys, swooning);
}

Clip Stagger() {
    const Pose struck =
        Pose().HipsAt({0, -0.04f, -0.1f}).Back(-16, 10).Head(-16, 18).Hands(kOutWide).Face(kWincing);
    const Pose caught = Pose()
                            .HipsAt({0, -0.07f, -0.15f})
                            .RightFoot({.at = {0.14f, 0.09f, -0.28f}, .yaw = 25})
                            .Back(14)
                            .Right(kOnCheek)
                            .Face(kFrightened);
    // The foot is lifted to 0.16 here and set down at -0.28 in the next key, so it steps back
    // under the hips instead of sliding.
    return Keys(Pose())
        .To(0.12f, struck.RightFoot({.at = {0.12f, 0.16f, -0.1f}, .pitch = 15}))
        .To(0.25f, caught)
        .Hold(0.25f)
        .To(0.45f, Pose().Face(kGlum))
        .Once();
}

}  // namespace art::clips
