/*
 * Builds loops for a figure that waits or chats. They have no lead-in, so the first key is also
 * the one they return to. Lingering supplies the timing for the plain standing poses, and Stance
 * picks a loop by number. The loops built here last over two seconds, so Keys adds breathing and
 * the poses need not include it.
 */
#include "content/art/clips/clips.h"
#include "content/art/clips/stock.h"

namespace art::clips {

namespace {

// Must match the switch in Stance, where cases 0 to 8 and the default make ten. A larger count
// without new cases would just repeat the default.
constexpr int kStanceCount = 10;

// Stays in a pose, shifting a little and glancing about.
Clip Lingering(const Pose& pose, const Pose& shifted) {
    // The steps add up to 6.1 seconds, which Keys fills with round(6.1 / 3.2) = 2 breaths. Gaze
    // overrides where shifted looks but leaves the rest of its face.
    return Keys(pose).Hold(1.4f).To(1.3f, shifted.Gaze(0.3f)).Hold(1.9f).Repeat(1.5f);
}

}  // namespace

Clip Idle() {
    const Pose shifted = Pose().HipsAt({0.018f, -0.005f, 0}).Hips(0, 0, 2).Back(0, 2, -3).Head(-1, 5, 3);
    return Lingering(Pose().HipsAt({-0.006f, -0.003f, 0}), shifted);
}

Clip HandOnHip() {
    const Pose pose = Leaning().Right(kOnHip).Face(kPleased);
    return Lingering(pose, pose.Head(-3, 9, -4));
}

Clip HandsOnHips() {
    const Pose pose = Pose().HipsAt({0, -0.008f, 0}).Feet(kPlantedWide).Back(-4).Hands(kOnHip);
    // Back replaces all its angles, so the pitch of -4 is given again to keep the lean.
    return Lingering(pose, pose.Back(-4, 5).Head(-3, 8));
}

Clip ArmsCrossed() {
    const Pose pose = ArmsFolded().HipsAt({0, -0.004f, 0}).Back(-3);
    return Lingering(pose, pose.HipsAt({-0.02f, -0.008f, 0}).Head(-2, 10, 4));
}

// The middle swing, from 9 to -9, covers twice the yaw of the first and so gets more time.
Clip HandsBehindBack() {
    const Pose pose = Pose().Hands(kBehindBack).Back(-3).Face(kPleased);
    return Keys(pose)
        .To(1.2f, pose.Back(-3, 9).Head(-5, 6, -5))
        .To(1.6f, pose.Back(-3, -9).Head(-5, -6, 5))
        .Repeat(1);
}

Clip Impatient() {
    const Pose down = ArmsFolded()
                          .HipsAt({-0.03f, -0.018f, 0})
                          .Head(-4, -8, -5)
                          .Face(kFocused)
                          .RightFoot({.at = {0.15f, 0.09f, 0.1f}, .yaw = 22});
    // RightFoot replaces the whole foot, so the yaw is repeated; without it the foot would go to
    // Foot's default yaw on each tap.
    const Pose up = down.RightFoot({.at = {0.145f, 0.1f, 0.07f}, .pitch = -24, .yaw = 22});
    return Keys(down)
        .Alternate(4, 0.17f, up, down)
        .To(0.5f, down.Head(-10, 8, 4).Gaze(0.4f, 0.8f))
        .Hold(0.4f)
        .Repeat(0.5f);
}

Clip Talk() {
    const Pose one = Pose().Right(kPalmUp).Back(2, -4).Head(-2, 4, 4).Face(kPleased);
    const Pose beat = one.Right(kPalmUp.Moved({0.04f, 0.07f, 0})).Head(3, 4, 2);
    const Pose both = Pose().Hands(kPalmUp.Moved({0.04f, 0.02f, 0})).Back(-2).Head(-4, -4, -5).Face(kPleased);
    // Alternate ends on its second pose, so the first part finishes on one and the second on both
    // with the mouth open, which the next key settles.
    return Keys(one)
        .Alternate(3, 0.19f, beat.Mouth(0.6f), one.Mouth(0.1f))
        .To(0.45f, both.Mouth(0.7f))
        .Alternate(2, 0.17f, both.Head(1, -2, -3), both.Mouth(0.55f))
        .To(0.3f, both)
        .Repeat(0.5f);
}

Clip Nod() {
    const Pose pose = Pose().Face(kPleased);
    // The last key is already the loop's pose, so the 1.2 seconds of Repeat are a pause between
    // nods.
    return Keys(pose).Alternate(2, 0.22f, pose.Back(2).Head(13), pose.Head(-4)).To(0.3f, pose).Repeat(1.2f);
}

Clip Stance(int number) {
    const Pose handOnHeart = Leaning().Right(kOnHeart).Face(kPleased);
    // Mirrored comes before the hands are set, so it flips the lean while the right hand still
    // goes to the head.
    const Pose handInHair = Leaning().Mirrored().Right(kOnHead).Left(kOnHip).Face(kSly);
    // Negative numbers wrap too: -3 leaves a remainder of -3, adding 10 gives 7, the mirrored
    // HandOnHip. A plain remainder would send negatives to the default.
    switch ((number % kStanceCount + kStanceCount) % kStanceCount) {
        case 0: return Idle();
        case 1: return HandOnHip();
        case 2: return ArmsCrossed();
        case 3: return HandsBehindBack();
        case 4: return HandsOnHips();
        case 5: return Think();
        case 6: return Lingering(handInHair, handInHair.Head(-5, 8, 0));
        case 7: return Mirrored(HandOnHip());
        case 8: return Shy();
        default: return Lingering(handOnHeart, handOnHeart.Head(2, 8, -4));
    }
}

}  // namespace art::clips
