/*
 * Runs tweens and sequences on one box in stepped time and checks its transform and the callbacks
 * at chosen moments. MoveX is linear, so expected positions are plain fractions of the way. Wait
 * and Step move the app forward, and a tween does nothing until a frame after the one that made
 * it.
 */
#include "engine/tween/object_tweens.h"
#include "tests/support/engine_test.h"

using namespace engine;

namespace {

class Tweening : public EngineTest {
protected:
    float X() const { return box.Position().x; }
    Tween MoveX(float end, float seconds) { return TweenMove(box, Axis::X, end, seconds).Ease(Ease::Linear); }

    Object& box = scene.Create("Box");
};

TEST_F(Tweening, EasesOutByDefaultAndLandsExactly) {
    int completions = 0;
    const Tween tween = TweenMove(box, {0.7f, 0, 0}, 1).OnComplete(scene, [&] { ++completions; });
    Wait(0.5f);
    // Halfway through, the default curve has covered 1 - 0.5 * 0.5 = 0.75 of the distance.
    EXPECT_NEAR(X(), 0.75f * 0.7f, 1e-4f);
    Wait(0.5f);
    // Compared exactly, so the last step has to write the end value itself, not a sum of small
    // steps.
    EXPECT_EQ(X(), 0.7f);
    EXPECT_FALSE(tween.IsRunning());
    Wait(1);
    EXPECT_EQ(completions, 1);
}

TEST(Eases, AreContinuousAndTakeTheirKnownValues) {
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            const auto at = [ease](int place) {
                return Eased(static_cast<Ease>(ease), static_cast<float>(place) / 1000);
            };
            // Neighbouring samples are a thousandth apart, so a jump within a curve shows up as a
            // difference above 0.01.
            ASSERT_NEAR(at(step), at(step + 1), 0.01f) << "ease " << ease << " at " << step;
        }
    }
    EXPECT_NEAR(Eased(Ease::OutBack, 0.5f), 1.0877f, 1e-4f);
    EXPECT_NEAR(Eased(Ease::OutSine, 1.0f / 3), 0.5f, 1e-4f);
    EXPECT_NEAR(Eased(Ease::OutBounce, 0.5f), 0.7656f, 1e-4f);
    // Keys hold time, value and slope. Halfway, the cubic gives 0.5 * 1 for the end value and
    // 0.125 * 2 for the first slope, which makes 0.75.
    EXPECT_NEAR((Curve{{{0, 0, 2}, {1, 1, 0}}}.At(0.5f)), 0.75f, 1e-4f);
}

TEST_F(Tweening, DoesNothingInTheFrameThatMakesIt) {
    // Each frame makes a tween early and kills it late, so the box would move only if a tween ran
    // in its first frame.
    Application::OnPhase(FramePhase::Input).Add(scene, [this] { MoveX(1, 0.01f); });
    Application::OnPhase(FramePhase::Save).Add(scene, [] { Tweens::KillAll(); });
    Step(3);
    EXPECT_EQ(X(), 0);
}

TEST_F(Tweening, ReadsItsStartAfterTheDelayAndReusesItOnRestart) {
    MoveX(2, 1).Relative().Delay(1).Loops(2).Id("slide");
    Wait(0.5f);
    EXPECT_TRUE(Tweens::IsRunning("slide"));
    // Set during the delay, this becomes the start, and the relative end is 10 + 2 = 12. The
    // second loop begins at 10 again, so its middle is 11 too.
    box.SetPosition({10, 0, 0});
    Wait(1);
    EXPECT_NEAR(X(), 11, 1e-3f);
    Wait(1);
    EXPECT_NEAR(X(), 11, 1e-3f);
    Wait(1);
    EXPECT_EQ(X(), 12);
}

TEST_F(Tweening, LoopsGoBackAndForthOrAddUp) {
    const Tween yoyo = MoveX(1, 1).Loops(kForever, LoopType::Yoyo);
    TweenRotate(box, {0, 270, 0}, 1).Ease(Ease::Linear).Loops(kForever, LoopType::Incremental);
    Wait(1.25f);
    // A quarter of the second loop has gone back from 1. The rotation takes -90 a loop instead of
    // 270, and 1.25 loops add up to -112.5.
    EXPECT_NEAR(X(), 0.75f, 1e-3f);
    EXPECT_NEAR(box.EulerAngles().y, 360 - 112.5f, 0.01f) << "the short way round";

    Tweens::KillTarget(box);
    EXPECT_FALSE(yoyo.IsRunning());
    box.SetEulerAngles({0, 0, 0});
    // This mode keeps the full 720 degrees, of which a quarter is 180; the short way would not
    // turn at all.
    TweenRotate(box, {0, 720, 0}, 1, RotateMode::Beyond360).Ease(Ease::Linear);
    Wait(0.25f);
    EXPECT_NEAR(box.EulerAngles().y, 180, 0.01f);
}

TEST_F(Tweening, ASequenceDelaysOnceFiresEveryLoopAndNeverDrifts) {
    for (const float frameRate : {11.0f, 60.0f, 144.0f}) {
        const double start = Time::Now();
        std::vector<double> beats;
        Sequence(scene)
            .AppendCallback([&] { beats.push_back(Time::Now() - start); })
            .Append(MoveX(1, 0.13f))
            .Join(TweenScale(box, 2, 0.2f))
            .AppendInterval(0.1f)
            .Delay(0.5f)
            .Loops(kForever);
        while (beats.size() < 21) app.Step(1 / frameRate);
        Tweens::KillAll();
        EXPECT_NEAR(beats.front(), 0.5, 1.01 / frameRate);
        EXPECT_NEAR(beats.back(), 6.5, 1.01 / frameRate);
    }
}

TEST_F(Tweening, ASequencesStepsStartFromEachOtherAndPlayBackwards) {
    // The second step starts from the 4 that the first one reaches and ends at 2. The way back
    // runs through the same places to 0, and then it starts forward again.
    Sequence(scene).Append(MoveX(4, 1)).Append(MoveX(-2, 1).Relative()).Loops(kForever, LoopType::Yoyo);
    for (const float expected : {2.0f, 4.0f, 3.0f, 2.0f, 3.0f, 4.0f, 2.0f, 0.0f, 2.0f}) {
        Wait(0.5f);
        EXPECT_NEAR(X(), expected, 1e-3f);
    }
}

TEST_F(Tweening, TheLaterOfTwoOnOnePropertyWritesLast) {
    MoveX(1, 2);
    TweenFromTo(scene, 5, 5, 1, [this](float x) { box.SetPosition({x, 0, 0}); });
    Wait(0.5f);
    EXPECT_EQ(X(), 5);
    // The other tween has ended, and this one shows the 0.75 it has reached in 1.5 of 2 seconds,
    // unaffected by the fives written over it.
    Wait(1);
    EXPECT_NEAR(X(), 0.75f, 1e-3f);
}

TEST_F(Tweening, IdsDifferByTypeAndAreNotTargets) {
    const std::vector<TweenId> ids{false, 0, 0.0f, "0", box};
    const Tween unnamed = MoveX(1, 1);
    for (const TweenId& id : ids) MoveX(1, 1).Id(id);
    // An empty id matches nothing, not even the tween without an id.
    Tweens::Kill({});
    int expected = 6;
    for (const TweenId& id : ids) {
        // The last id is the box, which all six tweens move. Killing by it ends only the one that
        // carries it as its id.
        Tweens::Kill(id);
        EXPECT_EQ(Tweens::RunningCount(), --expected);
    }
    EXPECT_TRUE(unnamed.IsRunning());
}

TEST_F(Tweening, KillAllInACallbackCompletesNothingAndSparesLaterTweens) {
    bool wentOn = false;
    Sequence(scene)
        .AppendInterval(0.5f)
        .AppendCallback([this] {
            Tweens::KillAll();
            // Made after KillAll, in the same callback, so it lives on and brings the scale to 3.
            TweenScale(box, 3, 0.1f);
        })
        .AppendCallback([&] { wentOn = true; });
    // Due at the same moment as the callback above, it is killed just before its end and must not
    // report completion.
    MoveX(1, 0.5f).OnComplete(scene, [&] { wentOn = true; });
    Wait(1);
    EXPECT_FALSE(wentOn);
    EXPECT_LT(X(), 1);
    EXPECT_EQ(box.LocalScale().x, 3);
}

TEST_F(Tweening, EndsSilentlyWithItsTargetAndSkipsTheCallbacksOfTheGone) {
    Object& doomed = scene.Create("Doomed");
    int calls = 0;
    TweenScale(doomed, 2, 1).OnComplete(scene, [&] { ++calls; });
    // The sequence outlives its first step and goes on to move the box. That move finishes, but
    // its callback belongs to the destroyed object and is skipped.
    Sequence(scene).Append(TweenScale(doomed, 2, 0.5f)).Append(MoveX(1, 0.5f).OnComplete(doomed, [&] {
        ++calls;
    }));
    Wait(0.1f);
    doomed.Destroy();
    Wait(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(X(), 1);
}

TEST_F(Tweening, AShakeEndsWhereItBegan) {
    TweenShakeRotation(box, 0.2f, {.strength = 10});
    Step(4);
    // A few frames in, the shake is still near its full strength of 10 degrees, so the zero at the
    // end is a real return.
    EXPECT_NEAR(AngleBetween(box.Rotation(), kNoRotation), 10, 0.5f);
    Wait(0.2f);
    EXPECT_NEAR(AngleBetween(box.Rotation(), kNoRotation), 0, 1e-3f);
}

TEST_F(Tweening, ASequenceGoesOnPastAVanishedStepAndIntoAnEndlessOne) {
    Object& doomed = scene.Create("Doomed");
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    Sequence(scene)
        .Append(TweenScale(doomed, 2, 1).OnUpdate(scene, count).OnComplete(scene, count))
        .Append(MoveX(1, 1).Loops(kForever, LoopType::Incremental));
    // Destroyed before the sequence starts, the first step still takes up its second without any
    // callback. The endless move then has 2.5 seconds, one unit for each.
    doomed.DestroyNow();

    Wait(3.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(X(), 2.5f, 1e-3f);
}

}  // namespace
