/*
 * Drives the limb, full body, aiming and hand solvers with targets and compares the resulting
 * bones with the goals. The fixture gives one person both a limb solver and a full body solver,
 * and a test sets goals on one or the other, steps a frame and reads bone positions in world
 * space. Since both act on the same skeleton, tests that move from one to the other clear or
 * disable the first. Later tests add further components to the same root.
 */
#include <limits>

#include "engine/ik/hand_interactions.h"
#include "engine/ik/hand_poser.h"
#include "engine/ik/limb_ik.h"
#include "engine/ik/solver_switch.h"
#include "tests/engine/ik/ik_fixture.h"

using namespace engine;

namespace {

class SolversTest : public IkFixture {
protected:
    // Places are given in the person's own space; she is moved, turned and scaled, so that a mix-up shows.
    Object& Target(Vec3 place) { return scene.Create("Target", root.TransformPoint(place)); }
    Vec3 At(Bone bone) const { return person.GetBone(bone).Position(); }
    Vec3 PalmAt(Side side) const { return person.Palm(side).Position(); }

    // The order of these members matters, because each initialiser uses those above it: the root
    // comes from the person, and the solvers are found on or added to the root.
    Humanoid& person = Person(Physique::Woman, {3, 1, -2}, 70, 1.3f);
    Object& root = person.GetObject();
    FullBodyIk& body = BodyOf(person);
    LimbIk& limbs = root.Add<LimbIk>();
};

TEST_F(SolversTest, HandsAndFeetMeetTheirTargetsWithElbowsDownAndKneesForward) {
    for (Side side : kBothSides) {
        for (const Vec3& place : {Vec3(0.2f, 1.2f, 0.4f), Vec3(-0.1f, 1.3f, 0.3f), Vec3(0.5f, 1.3f, 0.1f)}) {
            Object& target = Target(Mirrored(side, place));
            target.SetRotation(root.Rotation() * PalmFacing({0, 1, 1}, kForward));
            for (float rotationWeight : {0.0f, 1.0f}) {
                // Addresses the goal by number, so the test also fails if the numbering of the
                // hand effectors shifts.
                body.GoalOf(Effector{side == Side::Left ? 5 : 6}) = {target, 1, rotationWeight};
                Step();
                EXPECT_TRUE(IsNear(PalmAt(side), target.Position(), 0.003f));
                // The forearm bone starts at the elbow and the upper arm at the shoulder, so this
                // demands an elbow that hangs below the shoulder.
                EXPECT_LT(At(OnSide(side, Bone::RightForearm)).y, At(OnSide(side, Bone::RightUpperArm)).y);
            }
            // Checked after the inner loop, when the rotation weight was last 1. With a weight of
            // 0 only the position is binding.
            EXPECT_LT(AngleBetween(person.Palm(side).Rotation(), target.Rotation()), 0.2f);
        }
    }
    limbs.leftFoot = {Target({-0.1f, 0.4f, 0}), 1, 0};
    Step();
    EXPECT_TRUE(IsNear(At(Bone::LeftFoot), limbs.leftFoot.target->Position()));
    // Measured in the person's own space, where z points forward whichever way she is turned.
    EXPECT_GT(root.InverseTransformPoint(At(Bone::LeftShin)).z, 0.25f);
}

TEST_F(SolversTest, WeightsAreClampedAndNothingAddsUpOverFrames) {
    const Vec3 hanging = PalmAt(Side::Right);
    Object& target = Target({0.2f, 1.2f, 0.4f});
    // Weights of 3 and -1 must act like 1 and 0.
    for (auto [weight, share] : {std::pair(0.5f, 0.5f), {3.0f, 1.0f}, {-1.0f, 0.0f}}) {
        limbs.rightHand = {target, weight, weight};
        // Many frames show whether a solver starts from its own last result. With a weight of 0.5
        // the hand would then creep on, to three quarters after two frames, and end at the target
        // instead of halfway.
        Step(30);
        EXPECT_TRUE(IsNear(PalmAt(Side::Right), Lerp(hanging, target.Position(), share)));
    }
}

TEST_F(SolversTest, EveryWayOfSwitchingOffGivesThePoseBack) {
    const Vec3 hanging = PalmAt(Side::Left);
    auto& solverSwitch = root.Add<SolverSwitch>();
    const std::function<void(bool)> switches[] = {[&](bool on) { body.SetEnabled(on); },
                                                  [&](bool on) { body.weight = on; },
                                                  [&](bool on) { solverSwitch.SetEnabled(on); }};
    body.leftHand = {Target({0, 1.2f, 0.7f}), 1, 0};
    for (const auto& setOn : switches) {
        Step();
        EXPECT_FALSE(IsNear(PalmAt(Side::Left), hanging, 0.3f));
        setOn(false);
        Step();
        EXPECT_TRUE(IsNear(PalmAt(Side::Left), hanging));
        // Switched on again, so that the next way of switching off is tried alone and the hand has
        // to leave its hanging place first.
        setOn(true);
    }
}

TEST_F(SolversTest, OnlyTheFullBodyLeansAfterAHandThatCannotReach) {
    const Vec3 head = At(Bone::Head);
    Object& target = Target({0.1f, 1.1f, 0.7f});
    limbs.rightHand = {target, 1, 0};
    Step();
    EXPECT_TRUE(IsNear(At(Bone::Head), head));
    EXPECT_FALSE(IsNear(PalmAt(Side::Right), target.Position(), 0.1f));

    // Moves the goal over and leaves an empty one behind, so that the limb solver no longer pulls
    // at the same hand.
    body.rightHand = std::exchange(limbs.rightHand, {});
    Step();
    EXPECT_TRUE(IsNear(PalmAt(Side::Right), target.Position(), 0.01f));
}

TEST_F(SolversTest, TheTrunkFollowsItsGoalsWhileTheFeetStayPlanted) {
    const Vec3 foot = At(Bone::RightFoot);
    limbs.pelvis = {Target({0.1f, 0.7f, -0.1f}), 1, 0};
    limbs.spine = {Target({0.1f, 1.5f, 0.7f}), 1, 0};
    Step();
    EXPECT_TRUE(IsNear(At(Bone::Pelvis), limbs.pelvis.target->Position()));
    EXPECT_TRUE(IsNear(At(Bone::RightFoot), foot));
    // The spine goal sets a direction, not a place: the line from the spine to the centre of the
    // head has to point at the target, however far away that is.
    EXPECT_TRUE(
        IsNear(Normalized(person.GetBone(Bone::Head).TransformPoint(kHeadCentreOffset) - At(Bone::Spine)),
               Normalized(limbs.spine.target->Position() - At(Bone::Spine)), 0.02f));

    // Ends the pelvis and spine goals, which would otherwise move the shoulder as well.
    limbs.SetEnabled(false);
    body.leftShoulder = {Target({-0.14f, 1.29f, 0.1f}), 1, 0};
    Step();
    EXPECT_TRUE(IsNear(At(Bone::LeftUpperArm), body.leftShoulder.target->Position(), 0.02f));
}

TEST_F(SolversTest, ASeatedPersonsHandsStayOnTheLapWhileTheBackBends) {
    BodyPose sitting;
    sitting.hipOffset.y = -0.335f;
    sitting.arms[0] = {.direction = {0, -0.8f, 0.6f}, .reach = 0.38f};
    person.Show(ToPosture(sitting, Physique::Woman));
    const Vec3 onLap = PalmAt(Side::Right);
    const Vec3 head = At(Bone::Head);
    limbs.spine = {Target({0, 1.3f, 0.5f}), 1, 0};
    Step();
    // Proves that the back did bend; without it, hands that stay on the lap would show nothing.
    EXPECT_FALSE(IsNear(At(Bone::Head), head, 0.1f));
    EXPECT_TRUE(IsNear(PalmAt(Side::Right), onLap));
}

TEST_F(SolversTest, TheFaceAndAPointerTurnToTheirTargets) {
    Object& target = Target({1.5f, 2, 1});
    limbs.lookAt = {target, 1};
    Step();
    // The expected direction is taken from the eyes after the step, since turning the head moves
    // them too.
    EXPECT_TRUE(
        IsNear(person.Eyes().Forward(), Normalized(target.Position() - person.Eyes().Position()), 0.02f));

    limbs.SetEnabled(false);
    auto& aim = root.Add<AimIk>();
    // A child of the chest, so the pointer is carried along by the bones that turn it.
    aim.pointer = person.GetBone(Bone::Chest).Create("Toy", {0.2f, 0, 0.3f});
    aim.target = target;
    aim.positionWeight = 1;
    Step();
    EXPECT_TRUE(
        IsNear(aim.pointer->Forward(), Normalized(target.Position() - aim.pointer->Position()), 0.02f));
}

TEST_F(SolversTest, DegenerateInputLeavesEveryBoneWhole) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto& aim = root.Add<AimIk>();
    // Targets on top of joints give directions of zero length. Squaring 1e30 overflows a float to
    // infinity, and NaN spoils whatever it is mixed into. The places are worked out once, before
    // the scale changes.
    const Vec3 places[] = {At(Bone::RightUpperArm),
                           At(Bone::Spine),
                           At(Bone::LeftThigh),
                           At(Bone::Head),
                           root.TransformPoint({0.14f, 1.312f, -5}),
                           Vec3(1e9f),
                           Vec3(1e30f),
                           Vec3(nan)};
    // A scale of 0 gives the root a transform that cannot be inverted.
    for (float scale : {1.3f, 0.0f}) {
        root.SetLocalScale(scale);
        for (const Vec3& place : places) {
            Object& target = scene.Create("Target", place);
            body.rightHand = body.leftShoulder = limbs.leftFoot = limbs.spine = {target, 1, 1};
            limbs.leftHand = {target, nan, 1};
            limbs.lookAt = {target, 1};
            aim.target = target;
            aim.positionWeight = 1;
            Step();
            for (std::size_t i = 0; i < kBoneCount; ++i) {
                const Object& bone = person.GetBone(BoneAt(i));
                // A NaN fails this as well, because no comparison with it holds. The offsets below
                // show that solvers only turn bones and do not stretch them.
                ASSERT_NEAR(glm::length(bone.LocalRotation()), 1, 1e-3f) << bone.name;
                ASSERT_TRUE(IsNear(bone.LocalPosition(), RestOffset(BoneAt(i), Physique::Woman)))
                    << bone.name;
            }
            // The goals still refer to this target during the next step, so the solvers also meet
            // a target that is gone.
            target.DestroyNow();
            Step();
        }
    }
}

TEST_F(SolversTest, AnInteractionArrivesOnceTakesItsObjectAndComesBack) {
    const Vec3 hanging = PalmAt(Side::Left);
    auto& cup = Target({-0.1f, 1, 0.55f}).Add<InteractionObject>();
    // A copy, taken now because the cup will travel with the hand.
    const Vec3 place = cup.GetObject().Position();
    cup.pickUp = true;
    std::vector<Vec3> arrivals;
    // Notes where the palm is at the moment of arrival; by the time of the checks the hand has
    // gone back.
    cup.onArrived.Add(root, [&] { arrivals.push_back(PalmAt(Side::Left)); });
    auto& interactions = root.Add<HandInteractions>();

    EXPECT_TRUE(interactions.StartInteraction(Effector::LeftHand, cup));
    Wait(0.4f);
    // The hand is still busy after 0.4 seconds, so a second start is refused.
    EXPECT_FALSE(interactions.StartInteraction(Effector::LeftHand, cup));
    EXPECT_TRUE(arrivals.empty());
    Wait(1.3f);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_TRUE(IsNear(arrivals[0], place, 0.01f));
    EXPECT_FALSE(interactions.IsInteracting(Effector::LeftHand));
    // The cup was picked up, so it ends where the hand hangs.
    EXPECT_TRUE(IsNear(cup.GetObject().Position(), hanging, 0.01f));
}

TEST_F(SolversTest, AStoppedOrVanishedInteractionNeverArrives) {
    auto& interactions = root.Add<HandInteractions>();
    auto& cup = Target({0, 1.1f, 0.4f}).Add<InteractionObject>();
    cup.onArrived.Add(root, [] { FAIL(); });
    interactions.StartInteraction(Effector::LeftHand, cup);
    // The test above shows that a hand has not arrived after 0.4 seconds, so 0.3 is still on the
    // way, both for the stop and for the destruction below.
    Wait(0.3f);
    interactions.StopInteraction(Effector::LeftHand);
    interactions.StartInteraction(Effector::RightHand, cup);
    Wait(0.3f);
    cup.GetObject().Destroy();
    Wait(0.5f);
    EXPECT_FALSE(interactions.IsInteracting(Effector::LeftHand));
    EXPECT_FALSE(interactions.IsInteracting(Effector::RightHand));
}

TEST_F(SolversTest, APoserGivesTheFingersTheShapeOfItsRoot) {
    auto& poser = root.Add<HandPoser>();
    poser.side = Side::Left;
    // The shape is read from the object set as the pose root, so the curl is put there and not on
    // the person.
    poser.poseRoot = Target(Vec3(0));
    poser.poseRoot->Add<HandShape>().curl = 0.9f;
    Step();
    EXPECT_NEAR(person.CurrentPosture().FingerCurl(Side::Left), 0.9f, 1e-3f);
}

}  // namespace
