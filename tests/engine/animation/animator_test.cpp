/*
 * Drives an animator through triggers, integers, bools and floats, and reads the outcome from
 * state names, normalized time and the height of the hips. HipsAt gives states clips of different
 * heights, so HipHeight tells which clip shows and how far a blend has come. The fixture plays
 * "Idle" at 0.9 and has already passed its first frame, so changes made by the tests fade in.
 */
#include "engine/animation/animator.h"

#include "engine/animation/humanoid.h"
#include "engine/core/template.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_test.h"

using namespace engine;

namespace {

// A clip that holds the hips at a height, by which a test can tell what is showing.
Clip HipsAt(float height, float length = 1) {
    BodyPose pose;
    // The offset is relative to the hips at rest, so the rest height is taken off the wanted one.
    pose.hipOffset.y = height - RestPosition(Bone::Pelvis, Physique::Man).y;
    return {.length = length, .frames = {pose, pose}};
}

float HipHeight(const Object& person) {
    return person.Get<Humanoid>().GetBone(Bone::Pelvis).Position().y;
}

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        person.Add<Humanoid>().CreateBones(Physique::Woman);
        animator.Start("Idle", HipsAt(0.9f));
        Step();
    }

    Object& person = scene.Create("Person");
    Animator& animator = person.Add<Animator>();
};

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionUsesItAndIsThenSpent) {
    animator.OnTrigger("jump", "Jump", HipsAt(0.8f))
        .Then("Idle")
        .State("Land", HipsAt(0.7f))
        .Transition({.from = "Jump", .to = "Land", .when = {Condition::Trigger("land")}, .exitTime = 0.5f});
    // An unknown name is passed over. "land" is set by its hash during "Idle", where nothing uses
    // it, and stays pending until "Jump" reaches its exit time of 0.5.
    animator.SetTrigger("unknown");
    animator.SetTrigger(AnimationHash("land"));
    Wait(1);
    EXPECT_TRUE(animator.IsIn("Idle"));

    animator.SetTrigger("jump");
    Wait(0.45f);
    EXPECT_EQ(animator.StateName(), "Jump");
    Wait(0.1f);
    EXPECT_EQ(animator.StateName(), "Land");

    // The earlier "land" is used up, so this jump plays to its end and goes on to "Idle" instead
    // of leaving at half.
    animator.SetTrigger("jump");
    Wait(0.97f);
    EXPECT_EQ(animator.StateName(), "Jump");
    EXPECT_NEAR(animator.NormalizedTime(), 0.97f, kOneFrame);
    Wait(0.1f);
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(AnimatorTest, IntegersAndBoolsChooseAStateOnceForEachChange) {
    animator.OnInteger("idle", 2, HipsAt(0.6f))
        .WhileBool("blow", HipsAt(0.7f))
        .OnTrigger("win", HipsAt(0.8f));
    const auto stateAfter = [&](auto change) {
        change();
        Step(3);
        return animator.StateName();
    };
    EXPECT_EQ(stateAfter([&] { animator.SetBool("blow", true); }), "blow");
    EXPECT_EQ(stateAfter([&] { animator.SetBool("blow", false); }), "Idle");
    EXPECT_EQ(stateAfter([&] { animator.SetInteger("idle", 2); }), "idle2");
    EXPECT_EQ(stateAfter([&] { animator.SetBool("blow", true); }), "blow");
    EXPECT_EQ(stateAfter([&] { animator.SetTrigger("win"); }), "win");
    // "blow" is true already, so setting it again is no change and "win" stays.
    EXPECT_EQ(stateAfter([&] { animator.SetBool("blow", true); }), "win");
}

TEST_F(AnimatorTest, ACrossFadeHasNoJumpEvenWhenItIsInterrupted) {
    animator.OnTrigger("low", HipsAt(0.5f)).OnTrigger("high", HipsAt(0.85f));
    animator.SetTrigger("low");
    for (int frame = 0; frame < 40; ++frame) {
        // Interrupts the fade to 0.5 on its way down. No frame may move the hips by more than
        // 0.045, where a cut from 0.9 to 0.5 would move them by 0.4.
        if (frame == 8) animator.SetTrigger("high");
        const float before = HipHeight(person);
        Step();
        EXPECT_NEAR(HipHeight(person), before, 0.045f);
    }
    EXPECT_NEAR(HipHeight(person), 0.85f, 1e-4f);
}

TEST_F(AnimatorTest, WhatIsChosenBeforeTheFirstFrameShowsWithoutAFade) {
    Object& other = scene.Create("Other");
    other.Add<Humanoid>().CreateBones(Physique::Man);
    other.Add<Animator>()
        .Start("Idle", HipsAt(0.9f))
        .OnInteger("idle", 1, HipsAt(0.6f))
        .SetInteger("idle", 1);
    // This is the new animator's first step, so there is no earlier pose to fade from and 0.6
    // shows at once.
    Step();
    EXPECT_NEAR(HipHeight(other), 0.6f, 1e-4f);
}

TEST_F(AnimatorTest, SpeedsScaleTimeAndADisabledAnimatorStandsStill) {
    animator.State("Dance", HipsAt(0.8f, 2)).AtSpeed(2).Play("Dance");
    animator.speed = 1.5f;
    Wait(1);
    // One second at 2 times 1.5 covers 3 seconds of a clip 2 long, which is 1.5 cycles.
    EXPECT_NEAR(animator.NormalizedTime(), 1.5f, 1e-3f);
    animator.SetEnabled(false);
    Wait(1);
    EXPECT_NEAR(animator.NormalizedTime(), 1.5f, 1e-3f);
    EXPECT_THROW(animator.Play("Missing"), std::invalid_argument);
}

TEST_F(AnimatorTest, FloatsOffsetACycleAndBlendTwoClips) {
    Clip sinking = HipsAt(0.9f);
    sinking.frames.back() = HipsAt(0.5f).frames.back();
    animator.Start("Sink", sinking).CycleOffset("offset").BlendToward("Blend", HipsAt(0.3f));
    // With time standing still, only the floats count: an offset of half a cycle shows 0.7, midway
    // from 0.9 to 0.5, and blending half of the way to 0.3 then gives 0.5.
    animator.speed = 0;
    animator.SetFloat("offset", 0.5f);
    Step();
    EXPECT_NEAR(HipHeight(person), 0.7f, 1e-4f);
    animator.SetFloat("Blend", 0.5f);
    Step();
    EXPECT_NEAR(HipHeight(person), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, EventsOfTheIntroComeOnceAndThoseOfTheLoopEveryTime) {
    std::string heard;
    animator.onClipEvent.Add(person, [&](const std::string& name) { heard += name; });
    // The clip loops from 0.5 to 1, so "a" at 0 is heard once, and "b" at 0.75, 1.25 and 1.75.
    animator.Start("Drum", {.length = 1, .loopStart = 0.5f, .events = {{0, "a"}, {0.75f, "b"}}});
    Wait(2);
    EXPECT_EQ(heard, "abbb");
}

TEST_F(AnimatorTest, RootMotionMovesThePersonForwardOnlyWhenAskedTo) {
    person.SetEulerAngles({0, 90, 0});
    // After the quarter turn, forward is along x. The first second leaves the person in place, and
    // the second, with root motion on, moves them by 2.
    animator.Start("Walk", {.loopStart = 0.0f, .velocity = {0, 0, 2}});
    Wait(1);
    animator.applyRootMotion = true;
    Wait(1);
    EXPECT_TRUE(IsNear(person.Position(), {2, 0, 0}));
}

TEST_F(AnimatorTest, TracksMoveAPropAndItsBlendShape) {
    using Property = PropertyTrack::Property;
    Object& chest = scene.Create("Chest");
    Object& lid = chest.Create("Lid");
    const auto& mesh = lid.Add<SkinnedMeshRenderer>();
    const auto rising = [](Vec3 to) { return std::vector<PropertyTrack::Key>{{0, Vec3(0)}, {1, to}}; };
    chest.Add<Animator>().Start("Open", {.tracks = {{Property::Scale, rising(Vec3(2))},
                                                    {Property::Position, rising({0, 1, 0}), "Lid"},
                                                    {Property::Rotation, rising({0, 180, 0}), "Lid"},
                                                    {Property::BlendShape, rising({100, 0, 0}), "Lid", 2},
                                                    {Property::Position, rising(kUp), "Missing"}}});
    // Halfway, the chest's scale is 1, so the lid's local height of 0.5 is also its world height;
    // the lid has turned by 90 degrees and the blend shape is at 50.
    Wait(0.5f);
    EXPECT_TRUE(IsNear(lid.Position(), {0, 0.5f, 0}));
    EXPECT_TRUE(IsNear(lid.Forward(), kRight));
    EXPECT_NEAR(mesh.GetBlendShapeWeight(2), 50, 0.01f);
}

TEST_F(AnimatorTest, ACopyPlaysOnItsOwnBones) {
    animator.OnTrigger("sit", HipsAt(0.6f));
    Object& copy = Instantiate(person, scene);
    copy.Get<Animator>().SetTrigger("sit");
    Wait(1);
    EXPECT_NEAR(HipHeight(copy), 0.6f, 1e-4f);
    EXPECT_NEAR(HipHeight(person), 0.9f, 1e-4f);
}

}  // namespace
