/*
 * Plays the tutorial hands on a HUD and samples their scale and opacity at chosen moments of the
 * animation. Each wait counts on from the one before, so changing one shifts every later sample in
 * that test. Counts of running tweens and the state of the routine show whether a hint that has
 * ended leaves anything going.
 */
#include "content/art/widgets/tutorials.h"
#include "engine/tween/tween.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

constexpr float kPressed = 1;
constexpr float kLifted = 1.5f;

class Hints : public EngineTest {
protected:
    // As in a scene that has just loaded: the hint has started, and so hidden itself.
    template <class Hint>
    Hint& Started(Hint& hint) {
        Wait(0.5f);
        return hint;
    }

    static float HandScale(const TapHint& hint) { return hint.handUi->LocalScale().x; }
    static float Opacity(const TapHint& hint) { return hint.canvasGrpup->alpha; }

    Object& hud = art::Hud(scene);
};

TEST_F(Hints, ASingleTapPressesLiftsAndFadesOutByItself) {
    TutorialOnce& hint = Started(art::TutorialOnceHand(hud));
    EXPECT_EQ(Opacity(hint), 0);

    hint.PlayTap();
    // The samples fall at 1.3, 2.25 and 2.65 seconds after the tap starts: pressed, still fully
    // opaque, then faded out with the hand lifted. Nothing calls Kill here, so the tween count of
    // 0 below shows that a single tap ends by itself.
    Wait(1.3f);
    EXPECT_EQ(HandScale(hint), kPressed);
    EXPECT_EQ(hint.cursor->LocalScale().x, 1);
    Wait(0.95f);
    EXPECT_EQ(Opacity(hint), 1);
    Wait(0.4f);
    EXPECT_EQ(Opacity(hint), 0);
    EXPECT_EQ(HandScale(hint), kLifted);
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(Hints, LoopsKeepTheirPaceUntilOneKillEndsThemAll) {
    const std::pair<void (TutorialOnce::*)(), float> cases[] = {{&TutorialOnce::PlayTapLoop, 2},
                                                                {&TutorialOnce::PlayTapLoopFast, 0.9f}};
    for (const auto& [play, period] : cases) {
        TutorialOnce& hint = Started(art::TutorialOnceHand(hud));
        (hint.*play)();
        // This offset sets the phase of the samples: with a period of 2 they fall at 1.3, 2.3, 3.3
        // and so on, pressed and lifted in turn. A loop slightly off its period would drift
        // further from them with each round.
        Wait(0.3f);
        for (int loop = 0; loop < 4; ++loop) {
            Wait(period / 2);
            EXPECT_NEAR(HandScale(hint), kPressed, 0.01f) << loop;
            Wait(period / 2);
            EXPECT_NEAR(HandScale(hint), kLifted, 0.01f) << loop;
        }

        (hint.*play)();
        // The loop was started a second time while the first was running, and this one call has to
        // end both.
        hint.Kill();
        Wait(0.4f);
        EXPECT_EQ(Opacity(hint), 0);
        EXPECT_EQ(Tweens::RunningCount(), 0);
    }
}

TEST_F(Hints, KillingAnEndlessHintStopsThoseThatShareItsKey) {
    Tutorial& sharing = Started(art::TutorialHand(hud));
    Tutorial& apart = Started(art::TutorialHand(hud));
    Started(art::TutorialHand(hud));
    // This field is the only difference in how the two played hints are set up. It keeps this one
    // out of reach of the Kill below, so its hand still presses after the other has stayed lifted.
    apart.tween = true;
    sharing.PlayTap();
    apart.PlayTap();

    Tutorial::current->Kill();
    Wait(5.3f);
    EXPECT_EQ(HandScale(sharing), kLifted);
    EXPECT_EQ(HandScale(apart), kPressed);
}

TEST_F(Hints, TheHoldingHandSinksRisesVanishesAndRepeatsWhileAsked) {
    TapAndHoldAnim& hand = art::TapAndHoldHand(hud);
    const RoutineHandle routine = hand.StartRoutine(hand.AnimHand());
    // Seconds are counted from the previous row, so the samples fall at 0.4, 1.4, 2.2, 3.2 and
    // 5.6. The last row finds the hand large again after it had vanished, which shows the repeat.
    const std::pair<float, float> scaleAfter[] = {{0.4f, 1.3f}, {1, 1}, {0.8f, 1.3f}, {1, 0}, {2.4f, 1.3f}};
    for (const auto& [seconds, scale] : scaleAfter) {
        Wait(seconds);
        EXPECT_NEAR(hand.GetObject().LocalScale().x, scale, 1e-3f);
    }

    hand.check = false;
    hand.StopHold();
    Wait(1.9f);
    // Scale 0 alone could be the pause between two rounds, so the routine itself is checked 4
    // seconds later.
    EXPECT_EQ(hand.GetObject().LocalScale().x, 0);
    Wait(4);
    EXPECT_FALSE(routine.IsRunning());
}

}  // namespace
