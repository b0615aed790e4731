/*
 * Turns clips into postures at chosen times and checks them as geometry, without a scene or an
 * animator. Two tests sweep the whole catalogue through ForEveryFrame, which hands each pair of
 * neighbouring postures to a check and takes an empty string as no fault. The others measure
 * single clips: how far a planted toe slides, where a keyed hand ends up, and what a seated
 * gesture leaves alone.
 */
#include "content/art/clips/clips.h"

#include "content/art/clips/catalogue.h"
#include "content/art/clips/stock.h"
#include "tests/support/engine_test.h"

using namespace engine;
namespace clips = art::clips;

namespace {

// Looks at each frame of each clip, also across the seam of its loop. A fault is the name of what is wrong.
void ForEveryFrame(const std::function<std::string(const Posture& before, const Posture& now)>& findFault) {
    for (const auto& [name, clip] : clips::Catalogue()) {
        for (Physique physique : {Physique::Man, Physique::Woman}) {
            Posture before = ToPosture(clip.PoseAfter(0), physique);
            std::string fault;
            // Running 0.1 past the length takes in the seam, where the last pose meets the first.
            // The loop ends at the first fault, so a bad clip gives one message per physique.
            for (float time = 0; time < clip.length + 0.1f && fault.empty(); time += kOneFrame) {
                const Posture now = ToPosture(clip.PoseAfter(time), physique);
                fault = findFault(before, now);
                EXPECT_EQ(fault, "") << name << " at " << time;
                before = now;
            }
        }
    }
}

TEST(Clips, NothingSinksIntoTheFloorAndNoHandIntoTheHead) {
    ForEveryFrame([](const Posture&, const Posture& now) -> std::string {
        // Written as a negated comparison, the test also catches a bone whose height is not a
        // number.
        for (std::size_t i = 0; i < kBoneCount; ++i)
            if (!(now.Position(BoneAt(i)).y > -0.01f)) return std::string(NameOf(BoneAt(i)));
        for (Side side : kBothSides)
            if (glm::distance(now.PalmPosition(side), now.PointOn(Bone::Head, kHeadCentreOffset)) < 0.14f)
                return "a palm";
        return "";
    });
}

TEST(Clips, NoJointFlipsFromOneFrameToTheNext) {
    ForEveryFrame([](const Posture& before, const Posture& now) -> std::string {
        for (std::size_t i = 0; i < kBoneCount; ++i)
            if (AngleBetween(before.LocalRotation(BoneAt(i)), now.LocalRotation(BoneAt(i))) > 60)
                return std::string(NameOf(BoneAt(i)));
        return "";
    });
}

TEST(Clips, APlantedFootStaysPutAtTheStatedSpeed) {
    for (const Clip& clip : {clips::Walk(), clips::Walk(0.5f), clips::Walk(2), clips::Strut(), clips::Sneak(),
                             clips::Run(), clips::SadRun(5), clips::Walking(clips::Wave())}) {
        const auto toeAt = [&](float time) {
            const Posture posture = ToPosture(clip.PoseAfter(time), Physique::Woman);
            // The clip walks on the spot, so the distance its velocity covers is added; a planted
            // toe then keeps the same z.
            return posture.PointOn(Bone::RightFoot, {0, -kAnkleHeight, 0.13f}) + clip.velocity * time;
        };
        constexpr float kStep = 0.004f;
        int plantedSteps = 0;
        float slip = 0;
        for (float time = 0; time < clip.length; time += kStep) {
            if (std::max(toeAt(time).y, toeAt(time + kStep).y) > 0.002f) continue;
            ++plantedSteps;
            slip += toeAt(time + kStep).z - toeAt(time).z;
        }
        // Without this check a clip whose toe never came down would pass with a slip of 0.
        EXPECT_GT(static_cast<float>(plantedSteps) * kStep, clip.length * 0.15f) << clip.velocity.z;
        EXPECT_NEAR(slip, 0, 0.03f) << clip.velocity.z;
    }
}

TEST(Clips, AKeyPosePutsTheHandWhereItSaysOnEitherSideAndPhysique) {
    const clips::Hand hand{{0.05f, 1.1f, 0.4f}, clips::kAhead, clips::kIn, 0, 0, clips::With::Floor};
    const Clip clip =
        clips::Keys(clips::Pose()).To(0.5f, clips::Crouching(0.2f).Right(hand), clips::Pace::Snap).Once();
    for (Physique physique : {Physique::Man, Physique::Woman}) {
        // Mirroring turns the right hand at x = 0.05 into the left at -0.05, and time 9 lies far
        // beyond the only key at 0.5, where a clip played once holds its end.
        const Posture posture = ToPosture(clips::Mirrored(clip).PoseAfter(9), physique);
        EXPECT_TRUE(IsNear(posture.Position(Bone::LeftHand), {-0.05f, 1.1f, 0.4f}));
        EXPECT_TRUE(IsNear(posture.PalmFrame(Side::Left) * -kUp, kRight, 0.2f));
    }
}

TEST(Clips, ASeatedGestureKeepsItsHandAndRestsTheOtherOnTheLap) {
    const Posture sitting = ToPosture(clips::Sit().PoseAfter(0), Physique::Man);
    const Posture waving = ToPosture(clips::Seated(clips::Wave()).PoseAfter(1), Physique::Man);
    EXPECT_TRUE(IsNear(waving.Position(Bone::LeftShin), sitting.Position(Bone::LeftShin)));
    EXPECT_TRUE(IsNear(waving.PalmPosition(Side::Left), sitting.PalmPosition(Side::Left), 0.03f));
    EXPECT_GT(waving.PalmPosition(Side::Right).y, waving.Position(Bone::Neck).y);
}

}  // namespace
