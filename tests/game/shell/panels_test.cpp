/*
 * Plays through wins, fails, VIP offers and restarts, and checks that panels, buttons and tweens
 * of one step do not leak into the next. Most tests switch the other dialogs off first, then act
 * through button taps or by setting the game state directly, and read back what is shown,
 * pressable or still animating. Times are measured from the moment a helper is called, so the
 * order of waits matters.
 */
#include "engine/tween/tween.h"
#include "game/shell/flow/game_debug_options.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/levels/vip_scene.h"
#include "game/shell/ui/loading_screen.h"
#include "game/shell/ui/ui_manager.h"
#include "tests/game/shell/shell_fixtures.h"

namespace playtest {
namespace {

float SecondsUntilPressable(Playthrough& game, std::string_view button) {
    return game.SecondsUntil([button] { return CanPress(button); });
}

// The wait for the modal canvas comes before closing it, as it need not be open yet when the tap
// returns.
void AcceptOffer(Playthrough& game) {
    game.TapButton("VipPlayButton");
    game.SecondsUntil(&IsModalCanvasOpen);
    game.CloseDialogs();
}

// Reads the whole offer, takes the video, and is quick to end the level once it has gone.
void AcceptAndWinAtOnce(Playthrough& game) {
    game.Wait(2.5f);
    AcceptOffer(game);
    game.TapButton("CompleteButton");
}

// The level is won while the accepted offer may still be leaving. The extra second after the next
// level has loaded gives an offer that was only hidden for a moment time to come back.
TEST(Panels, AWinJustAfterAnAcceptedOfferTakesTheOfferAwayForGood) {
    Playthrough game({kVipTest, kPlain}, {.prepare = WithoutDialogs});
    AcceptAndWinAtOnce(game);
    WaitForLevel(game);
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Pick an ending"));
    EXPECT_FALSE(game.Shows("VIP level!"));
    EXPECT_FALSE(game.Shows("Dinner for three"));
}

TEST(Panels, EveryOffersNoThanksWaitsForItsScaleInHoweverTheOfferBeforeItEnded) {
    const struct {
        const char* way;
        void (*leave)(Playthrough&);
    } ways[] = {
        {"won at once", AcceptAndWinAtOnce},
        {"declined", [](Playthrough& game) { game.TapButton("VipNoThanksButton"); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        Playthrough game({kVipTest, kOtherVipTest}, {.prepare = WithoutDialogs});
        leave(game);
        SecondsUntilPressable(game, "VipPlayButton");
        // Timing starts once the play button can be pressed, so the 2 seconds are the gap between
        // the two buttons. A delay left over from the first offer would shorten it, and a
        // tolerance of a few frames catches that.
        EXPECT_NEAR(SecondsUntilPressable(game, "VipNoThanksButton"), 2, 2 * kTwoFrames);
        EXPECT_TRUE(game.Shows("Brunch for three"));
    }
}

TEST(Panels, ASecondOfferInARowRunsNoMoreTweensThanTheFirst) {
    Playthrough game({kVipTest, kOtherVipTest}, {.prepare = WithoutDialogs});
    // Until everything that came with the offer has come to rest.
    const auto settle = [&game] {
        SecondsUntilPressable(game, "VipNoThanksButton");
        game.Wait(1);
    };
    settle();
    const int tweensOfOneOffer = Tweens::RunningCount();
    game.TapButton("VipNoThanksButton");
    // The first offer's button could still satisfy the wait in settle, so the second offer's own
    // text has to show first.
    game.SecondsUntil([] { return Playthrough::Shows("Brunch for three"); });
    settle();
    // Both counts are taken at rest, so a tween that the first offer left behind would make this
    // one higher.
    EXPECT_EQ(Tweens::RunningCount(), tweensOfOneOffer);
}

TEST(Panels, TheSkipButtonWaitsItsFullTimeAtEveryFailAlsoAfterAQuickRetry) {
    Playthrough game("Test", {.prepare = WithoutDialogs});
    game.TapButton("FailButton");
    game.TapButton("RetryButton");
    WaitForLevel(game);
    // Gives a countdown left from the first fail time to run on. If it survived the retry, the
    // button would come well before the 2.5 seconds measured from the second fail.
    game.Wait(2);
    game.TapButton("FailButton");
    EXPECT_NEAR(SecondsUntilPressable(game, "SkipButton"), 2.5f, 2 * kTwoFrames);
}

TEST(Panels, ASecondResultLeavesAButtonThatShowsAsItStands) {
    const struct {
        GameState result;
        const char* button;
        // A pointer to member lets one loop body read either button's object from the UIManager of
        // the current playthrough.
        Ref<Object> UIManager::*object;
    } cases[] = {{GameState::Fail, "SkipButton", &UIManager::failSkipButton},
                 {GameState::Complete, "NextButton", &UIManager::winNoThxButton}};
    for (const auto& [result, button, object] : cases) {
        SCOPED_TRACE(button);
        Playthrough game("Test", {.prepare = WithoutDialogs});
        const auto scale = [object] { return (UIManager::instance().*object)->LocalScale().x; };
        GameManager::instance().UpdateGameState(result);
        // Once it has begun to scale in, it goes on at once.
        game.SecondsUntil([&] { return scale() > 0; });
        GameManager::instance().UpdateGameState(result);
        const float scaleAtSecondResult = scale();
        game.Wait(kTwoFrames);
        // The second result came in the middle of scaling in. If it reset the button to 0 or began
        // its delay again, the scale would not have grown within two frames.
        EXPECT_GT(scale(), scaleAtSecondResult);

        SecondsUntilPressable(game, button);
        // The same once the button is fully in: a repeated result must not take it away even for
        // the next frame.
        GameManager::instance().UpdateGameState(result);
        game.Step();
        EXPECT_TRUE(CanPress(button));
    }
}

TEST(Panels, AnOfferStopsItsShineWhenItLeaves) {
    const struct {
        const char* way;
        const char* button;
    } ways[] = {{"declined", "VipNoThanksButton"}, {"accepted", "VipPlayButton"}};
    for (const auto& [way, button] : ways) {
        SCOPED_TRACE(way);
        Playthrough game({kVipTest, kPlain}, {.prepare = WithoutDialogs});
        const Object& shine = *VipScene::instance().shine;
        game.Wait(2);
        // Shows that the shine really was running, without which the check after the tap would
        // prove nothing.
        EXPECT_TRUE(Tweens::IsTargetRunning(shine));
        game.TapButton(button);
        // Checked straight after the tap with no further wait, so the tween must stop as the offer
        // leaves and not run out later.
        EXPECT_FALSE(Tweens::IsTargetRunning(shine));
    }
}

float SpinnerAngle() {
    return LoadingScreen::current->loadingImg->LocalEulerAngles().z;
}

TEST(Panels, AResultUnderTheLoadingOverlayLeavesItUpWithItsSpinnerTurning) {
    // Just come in, and fully up.
    for (const float secondsUp : {0.1f, 1.0f}) {
        SCOPED_TRACE(secondsUp);
        Playthrough game("Test", {.prepare = WithoutDialogs});
        // Long enough for a video to be ready.
        game.Wait(2);
        // The restart covers the level while it still runs.
        RunState<GameDebugOptions>().RestartLevel();
        game.CloseDialogs();
        game.Wait(secondsUp);
        // Sets the result directly, since the overlay covers the level's own buttons.
        GameManager::instance().UpdateGameState(GameState::Fail);
        game.Wait(0.5f);
        const float angle = SpinnerAngle();
        game.Wait(0.25f);
        // Two angles a quarter of a second apart show that the spinner still turns; the text alone
        // would also show on a frozen overlay.
        EXPECT_NE(SpinnerAngle(), angle);
        EXPECT_TRUE(game.Shows("Loading"));

        WaitForLevel(game);
        game.Wait(1);
        // The overlay has to survive the result but still leave once the restarted level is ready.
        EXPECT_FALSE(game.Shows("Loading"));
        EXPECT_TRUE(game.Shows("Pick an ending"));
    }
}

TEST(Panels, AVipOfferCoversTheLevelsPromptsUntilItIsAccepted) {
    Playthrough game({kVip}, {.prepare = WithoutDialogs});
    game.Wait(1);
    // The offer's text is checked along with the missing prompts, so an empty screen cannot pass.
    EXPECT_TRUE(game.Shows("Dinner for three"));
    EXPECT_FALSE(game.Shows("Tap to start"));
    EXPECT_FALSE(game.Shows("Play footsie"));

    AcceptOffer(game);
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Tap to start"));
}

}  // namespace
}  // namespace playtest
