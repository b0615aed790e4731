/*
 * Drives the shell around the levels, from a result or a VIP offer through its panel to the next
 * level, and checks that the level counter and the coins move once and by the right amount.
 * Results come from a level's buttons, from GameManager directly or from the debug page, and
 * LevelManager then unloads and loads. Many tests mash a button or report a result at an awkward
 * moment, then wait until the level has opened before reading the stored counts. The number on the
 * screen is the stored counter plus one.
 */
#include <functional>
#include <limits>
#include <optional>

#include "engine/platform/preferences.h"
#include "engine/tween/tween.h"
#include "game/shell/data/currency_manager.h"
#include "game/shell/flow/game_debug_options.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/levels/level_manager.h"
#include "game/shell/levels/vip_scene.h"
#include "game/shell/ui/ui_manager.h"
#include "tests/game/shell/shell_fixtures.h"
#include "tests/support/temporary_folder.h"

namespace playtest {
namespace {

constexpr int kLargest = std::numeric_limits<int>::max();

TEST(Shell, EveryPanelButtonMovesCounterAndCoinsExactlyOnceWhenMashed) {
    // Levels and coins are changes to the stored 7 and 50, so VideoNextButton must end at counter
    // 8 with 250 coins.
    const struct {
        const char* ending;
        const char* button;
        int levels;
        int coins;
    } cases[] = {
        {"CompleteButton", "NextButton", 1, 100}, {"FailButton", "RetryButton", 0, 0},
        {"FailButton", "VideoRetryButton", 0, 0}, {"FailButton", "VideoNextButton", 1, 200},
        {"FailButton", "SkipButton", 1, 0},
    };
    for (const auto& [ending, button, levels, coins] : cases) {
        SCOPED_TRACE(button);
        Playthrough game(
            "Test", {.stored = {{"LevelCounter", 7}, {"CurrencyCounter", 50}}, .prepare = WithoutDialogs});
        // Gives a rewarded video time to get ready, which the two video buttons depend on.
        game.Wait(2);
        game.TapButton(ending);
        Mash(game, button);
        WaitForLevel(game);
        // Runs on well after the level has opened, so that a late effect of the extra presses
        // would show in the counts.
        game.Wait(6);
        EXPECT_EQ(game.State(), GameState::Ready);
        // The shell's scene and one level. A level loaded twice by the mashing would make three.
        EXPECT_EQ(Scenes::Open().size(), 2u);
        EXPECT_EQ(game.Stored("LevelCounter"), 7 + levels);
        EXPECT_EQ(game.Stored("CurrencyCounter"), 50 + coins);
        EXPECT_TRUE(game.Shows(fmt::format("Level {}", 8 + levels)));
    }
}

TEST(Shell, OnlyTheFirstResultCountsAndTheNextLevelIsPaced) {
    Playthrough game("Test", {.prepare = WithoutDialogs});
    // Stands for a level that slows time and ends that way. The first result must restore the
    // scale, as checked below.
    Time::SetScale(0.4f);
    GameManager::instance().UpdateGameState(GameState::Complete);
    GameManager::instance().UpdateGameState(GameState::Complete);
    GameManager::instance().UpdateGameState(GameState::Fail);
    EXPECT_EQ(Time::Scale(), 1);
    // No button is pressed here: a win leads on to the next level by itself.
    EXPECT_NEAR(game.SecondsUntil(GameState::Ready), 3.25f, 2 * kTwoFrames);
    EXPECT_EQ(game.Stored("LevelCounter"), 1);

    game.TapButton("FailButton");
    // A fail does not lead on by itself. The level is gone, and none opens until the retry is
    // pressed.
    game.Wait(10);
    EXPECT_EQ(game.Level(), "");
    game.TapButton("RetryButton");
    EXPECT_NEAR(game.SecondsUntil(GameState::Ready), 2, 2 * kTwoFrames);
}

TEST(Shell, AFailReportedAfterAWinMovesNothingAgainAndKeepsTheNextOfferForItsLevel) {
    for (const char* button : {"SkipButton", "VideoNextButton", "VideoRetryButton", "RetryButton"}) {
        SCOPED_TRACE(button);
        Playthrough game({kPlain, kVipTest}, {.prepare = WithoutDialogs});
        // Long enough for a video to be ready.
        game.Wait(2);
        // Both results come with no frame between them, so the fail arrives before the win has led
        // anywhere.
        GameManager::instance().UpdateGameState(GameState::Complete);
        GameManager::instance().UpdateGameState(GameState::Fail);
        Mash(game, button);
        game.Wait(kReactionSeconds);
        EXPECT_FALSE(game.Shows("Level failed"));
        EXPECT_TRUE(game.Shows("Loading"));
        WaitForLevel(game);
        game.Wait(1);
        // These are the win's own gains. If the late fail's VideoNextButton counted too, they
        // would be 2 and 300.
        EXPECT_EQ(game.Stored("LevelCounter"), 1);
        EXPECT_EQ(game.Stored("CurrencyCounter"), 100);
        // The offer belongs to the coming level. A button of the old level's panel must not spend
        // it, or that level would open without asking.
        EXPECT_EQ(game.Stored("isVipUnloctviptest"), 0);
        EXPECT_EQ(game.State(), GameState::Vip);
        EXPECT_TRUE(game.Shows("Dinner for three"));
    }
}

TEST(Shell, TwoResultsAtOnceStillLeadToALevelThatCanBeSeen) {
    using enum GameState;
    for (const auto& [first, second] : {std::pair(Complete, Fail), std::pair(Fail, Complete)}) {
        Playthrough game("Test", {.prepare = WithoutDialogs});
        GameManager::instance().UpdateGameState(first);
        GameManager::instance().UpdateGameState(second);
        Time::SetScale(0.5f);
        // With the fail last, nothing is pressed, as the win before it already leads on. With the
        // win last, its panel is answered.
        if (second == Complete) game.TapButton("NextButton");
        game.SecondsUntil(Ready);
        game.Wait(1);
        EXPECT_TRUE(game.Shows("Pick an ending"));
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST(Shell, ALevelLostUnderTheLoadingOverlayStillShowsItsPanel) {
    Playthrough game("Test", {.prepare = WithoutDialogs});
    game.TapButton("FailButton");
    game.TapButton("RetryButton");
    game.SecondsUntil(GameState::Ready);
    // The new level reports Ready while the overlay may still cover it, so this fail has to bring
    // up its panel and see the overlay off.
    GameManager::instance().UpdateGameState(GameState::Fail);
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Try again"));
    EXPECT_FALSE(game.Shows("Loading"));
}

TEST(Shell, APressWithoutAVideoPutsTheRewardedButtonsOffButLeavesAWayOn) {
    Playthrough game("Test", {.prepare = WithoutDialogs});
    game.Wait(2);
    game.TapButton("FailButton");
    Device::Info().reachability = Reachability::NotReachable;
    game.TapButton("VideoRetryButton");
    // The network is back before the second press, so what holds that press back is the button
    // having been put off, not the lack of a video. Had it worked, it would have paid 200 coins.
    Device::Info().reachability = Reachability::ReachableViaLocalAreaNetwork;
    game.TapButton("VideoNextButton");
    game.Wait(3);
    EXPECT_EQ(game.State(), GameState::Fail);
    EXPECT_EQ(game.Stored("CurrencyCounter"), 0);
    game.TapButton("SkipButton");
    WaitForLevel(game);
    EXPECT_EQ(game.Stored("LevelCounter"), 1);
}

TEST(Shell, DecliningAVipOfferSkipsTheLevelAndSpendsTheOffer) {
    Playthrough game({kVip, kPlain}, {.prepare = WithoutDialogs});
    EXPECT_TRUE(game.Shows("Dinner for three"));
    Mash(game, "VipNoThanksButton");
    game.SecondsUntil(GameState::Ready);
    EXPECT_EQ(game.Level(), "Test");
    EXPECT_EQ(game.Stored("LevelCounter"), 1);
    EXPECT_EQ(game.Stored("CurrencyCounter"), 0);
    // Declining spends the offer just as accepting and winning does.
    EXPECT_EQ(game.Stored("isVipUnloctvip"), 1);

    game.TapButton("CompleteButton");
    WaitForLevel(game);
    // With two levels, counter 2 comes round to the first one. Its offer is spent, so it opens as
    // Ready and not as Vip.
    EXPECT_EQ(game.State(), GameState::Ready);
}

TEST(Shell, AnAcceptedVipOfferStandsAgainAfterAPlainRetryButNotAfterAWin) {
    Playthrough game({kVip}, {.prepare = WithoutDialogs});
    game.Wait(2);
    Mash(game, "VipPlayButton");
    EXPECT_TRUE(IsModalCanvasOpen());
    EXPECT_EQ(game.State(), GameState::Ready) << "no touch reaches the level under the video";
    Follow(game, Player::Of("LegTouch").RouteTo("fail"));
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Unlock for good"));
    game.TapButton("RetryButton");
    WaitForLevel(game);
    // The plain retry leaves the offer unspent, so the same level asks again.
    EXPECT_EQ(game.State(), GameState::Vip);

    game.TapButton("VipPlayButton");
    Follow(game, Player::Of("LegTouch").RouteTo("win"));
    WaitForLevel(game);
    // The only level comes round again at counter 1, this time without an offer, because the win
    // has spent it.
    EXPECT_EQ(game.State(), GameState::Ready);
    EXPECT_EQ(game.Stored("LevelCounter"), 1);
    EXPECT_EQ(game.Stored("CurrencyCounter"), 100);
}

TEST(Shell, TheNextLevelWaitsBehindTheRatingDialog) {
    // Started without WithoutDialogs, since the rating dialog is what this test needs.
    Playthrough game("Test");
    game.TapButton("CompleteButton");
    game.SecondsUntil([&] { return game.Shows("Like the game?"); });
    // Far longer than a win takes to lead on by itself, so it is the dialog that holds the level
    // back.
    game.Wait(30);
    EXPECT_EQ(game.Level(), "");
    game.TapButton("RatingRate");
    WaitForLevel(game);
    EXPECT_EQ(game.Stored("LevelCounter"), 1);
}

TEST(Shell, AnInterstitialAfterAWinHoldsTheNextLevelAndKeepsTheRatingDialogAway) {
    Playthrough game("Test", {.prepare = [] {
                         // With both delays at zero, the very first win may bring an interstitial.
                         sdk::LocalSetup::Current().remote = {
                             {"timeBeforeFirstInterstitial", "0"},
                             {"delayBetweenRewardedVideoAndInterstitial", "0"}};
                     }});
    game.Wait(2);
    GameManager::instance().UpdateGameState(GameState::Complete);
    EXPECT_NEAR(game.SecondsUntil(&IsModalCanvasOpen), 1.5f, 2 * kTwoFrames);
    game.Wait(10);
    EXPECT_EQ(game.Level(), "");

    game.TapButton("AdClose");
    game.Wait(2.5f);
    // The interstitial is closed and nothing modal has followed it, so the rating dialog did not
    // come up after this win.
    EXPECT_FALSE(IsModalCanvasOpen());
    EXPECT_EQ(game.State(), GameState::Ready);
}

TEST(Shell, TheOperationsThatNoPanelUsesWorkToo) {
    Playthrough game("Test", {.prepare = WithoutDialogs});
    LevelManager& levels = LevelManager::instance();
    // The reloaded level has the same name, so the name cannot prove a reload. This reference
    // turns false once its own scene is gone.
    const Ref<Scene> first = Scenes::Find("Test");
    levels.PressResultButton(ResultButton::RestartAll);
    game.Wait(3);
    EXPECT_FALSE(first);
    EXPECT_EQ(game.Level(), "Test");
    // Also once a reload has used up the go-ahead that the start gave.
    const Ref<Scene> second = Scenes::Find("Test");
    levels.PressResultButton(ResultButton::RestartAll);
    game.Wait(3);
    EXPECT_FALSE(second);
    EXPECT_EQ(game.Level(), "Test");
    EXPECT_EQ(game.State(), GameState::Ready);

    game.TapButton("FailButton");
    // Pressed twice in one frame, yet it moves on and pays once: counter 1 and 100 coins.
    levels.PressResultButton(ResultButton::SkipWin);
    levels.PressResultButton(ResultButton::SkipWin);
    WaitForLevel(game);
    EXPECT_EQ(game.Stored("LevelCounter"), 1);
    EXPECT_EQ(game.Stored("CurrencyCounter"), 100);

    UIManager& ui = UIManager::instance();
    // Without a camera neither call may change the stack, which keeps the UI camera as its one
    // entry.
    ui.SetOverlayCamera(nullptr, true);
    ui.SetOverlayCamera(nullptr, false);
    EXPECT_EQ(ui.MainCamera->overlayStack, std::vector{ui.UICamera});
}

TEST(Shell, AVideoThatOutlastsItsLevelCallsNothingOfIt) {
    Playthrough game("Test", {.prepare = WithoutDialogs});
    game.Wait(2);
    int calls = 0;
    // The two listeners count differently so that the sum tells them apart. The manager's adds 10
    // and the level's adds 1, so a sum of 11 would mean that the level's listener was called after
    // its level had gone.
    GameManager::instance().isWatched.Add(Scenes::Find("Test")->Root(), [&calls](bool) { ++calls; });
    GameManager::instance().isWatched.Add(GameManager::instance(), [&calls](bool) { calls += 10; });
    GameManager::instance().ShowRewarded(false);
    // The fail takes the level away while the video is still open. The video is closed afterwards,
    // and its outcome goes out then.
    GameManager::instance().UpdateGameState(GameState::Fail);
    game.Wait(1);
    game.CloseDialogs();
    game.Wait(1);
    EXPECT_EQ(calls, 10);
}

TEST(Shell, ExtremeStoredValuesNeitherOverflowNorStopTheChain) {
    // A stored -1 plays as 0 and so counts to 1 after the win, while the largest int goes on to 0
    // instead of overflowing.
    for (const auto& [counter, next] : {std::pair(-1, 1), std::pair(kLargest, 0)}) {
        Playthrough game("Test", {.stored = {{"LevelCounter", counter}, {"CurrencyCounter", kLargest - 1}}});
        game.TapButton("CompleteButton");
        EXPECT_EQ(game.Stored("LevelCounter"), next);
        // The win's coins are added to one less than the largest int, so the sum has to stop at
        // the limit.
        EXPECT_EQ(game.Stored("CurrencyCounter"), kLargest);
        // This is the smallest int, which has no positive counterpart, so taking it away cannot be
        // done by plain negation or subtraction. The coins must stay at the limit.
        CurrencyManager::instance().DecreaseCurrency(-kLargest - 1);
        EXPECT_EQ(CurrencyManager::instance().currency, kLargest);
    }
}

TEST(Shell, QuittingAtAnyFrameOfTheStartKeepsTheCoins) {
    const TemporaryFolder folder;
    folder.Write("prefs.json", R"({"CurrencyCounter": 700})");
    // All runs share one folder, and each is cut off one frame later than the one before,
    // beginning with a run that makes no step at all.
    for (int frames = 0; frames < 12; ++frames) {
        app::GameRun run({.dataFolder = folder.Path()});
        // Read before Start, so it shows what the previous run left behind. Coins lost by quitting
        // after 3 frames would be reported in the round for 4.
        ASSERT_EQ(Preferences::GetInt("CurrencyCounter"), 700) << frames;
        run.Start();
        for (int frame = 0; frame < frames; ++frame) run.Step(kOneFrame);
    }
}

TEST(Shell, TheDebugPageEndsTheLevelAndSetsTheNextOne) {
    Playthrough game({kPlain, kPlain, kVip}, {.prepare = WithoutDialogs});
    auto& page = RunState<GameDebugOptions>();
    page.SetGameStatesEnum(GameDebugOptions::GameState::Fail);
    page.ChangeLevelState();
    // Levels repeat in order, so 5 % 3 = 2 chooses the third of the three, whose scene is
    // LegTouch.
    page.SetLevel(5);
    game.Wait(2);
    page.RestartLevel();
    WaitForLevel(game);
    EXPECT_EQ(game.Level(), "LegTouch");
}

// Ends the level as the debug page does: the ending is chosen first, and the second call then
// applies the chosen one.
void EndLevelFromDebugPage(GameDebugOptions::GameState ending) {
    auto& page = RunState<GameDebugOptions>();
    page.SetGameStatesEnum(ending);
    page.ChangeLevelState();
}

TEST(Shell, TheDebugRestartOverAStandingOfferReplaysItsLevelWithTheOfferSpent) {
    const struct {
        const char* way;
        std::vector<LevelAsset> levels;
    } ways[] = {{"first level of the run", {kVipTest, kPlain}}, {"after a win", {kPlain, kVipTest}}};
    for (const auto& [way, levels] : ways) {
        SCOPED_TRACE(way);
        Playthrough game(levels, {.prepare = WithoutDialogs});
        // The second way starts on a plain level, which has to be won before the offer stands. The
        // first way has its offer from the start.
        if (game.State() == GameState::Ready) {
            game.TapButton("CompleteButton");
            game.SecondsUntil(GameState::Vip);
        }
        // Long enough for a video to be ready.
        game.Wait(2);
        // Either 0 or 1, depending on the way. The restart must leave it as it is, since the level
        // is replayed and not passed.
        const int counter = game.Stored("LevelCounter");
        RunState<GameDebugOptions>().RestartLevel();
        game.CloseDialogs();
        game.SecondsUntil(GameState::Ready);
        game.Wait(1);
        EXPECT_FALSE(game.Shows("Loading"));
        EXPECT_TRUE(game.Shows("Pick an ending"));
        EXPECT_EQ(game.Stored("LevelCounter"), counter);
        EXPECT_EQ(game.Stored("isVipUnloctviptest"), 1);
        // The offer's shine must have stopped with the offer, or its tween would run on behind the
        // level.
        EXPECT_FALSE(Tweens::IsTargetRunning(*VipScene::instance().shine));
    }
}

TEST(Shell, TheDebugRestartOfARunningLevelReplaysItAndALateResultOfItMovesNothing) {
    // The late result is reported right after the restart, when the level is already being left. A
    // win that counted would give counter 4 and 150 coins instead of 3 and 50.
    const struct {
        const char* way;
        GameState state;
        std::optional<GameState> lateResult;
    } ways[] = {
        {"ready", GameState::Ready, std::nullopt},
        {"playing", GameState::GamePlay, std::nullopt},
        {"playing, then won as it goes", GameState::GamePlay, GameState::Complete},
        {"ready, then lost as it goes", GameState::Ready, GameState::Fail},
    };
    for (const auto& [way, state, lateResult] : ways) {
        SCOPED_TRACE(way);
        Playthrough game(
            "Test", {.stored = {{"LevelCounter", 3}, {"CurrencyCounter", 50}}, .prepare = WithoutDialogs});
        // Long enough for a video to be ready.
        game.Wait(2);
        GameManager::instance().UpdateGameState(state);
        const Ref<Scene> restarted = Scenes::Find("Test");
        RunState<GameDebugOptions>().RestartLevel();
        if (lateResult) GameManager::instance().UpdateGameState(*lateResult);
        game.CloseDialogs();
        // Ready alone could still be the state of the level being left. The dead reference shows
        // that the old scene has gone, and the level's name that a new one has opened.
        game.SecondsUntil(
            [&] { return !restarted && !game.Level().empty() && game.State() == GameState::Ready; });
        game.Wait(1);
        EXPECT_FALSE(game.Shows("Loading"));
        EXPECT_TRUE(game.Shows("Pick an ending"));
        EXPECT_EQ(game.Stored("LevelCounter"), 3);
        EXPECT_EQ(game.Stored("CurrencyCounter"), 50);
        EXPECT_TRUE(game.Shows("Level 4"));
    }
}

TEST(Shell, AResultFromTheDebugPageAfterTheFirstOfferWasLeftMovesNothingAgain) {
    // Levels is what leaving the offer does to the counter: declining passes the level, restarting
    // does not.
    const struct {
        const char* way;
        void (*leave)(Playthrough&);
        int levels;
    } ways[] = {
        {"declined", [](Playthrough& game) { game.TapButton("VipNoThanksButton"); }, 1},
        {"restarted",
         [](Playthrough& game) {
             // Long enough for a video to be ready.
             game.Wait(2);
             RunState<GameDebugOptions>().RestartLevel();
             game.CloseDialogs();
         },
         0},
    };
    for (const auto& [way, leave, levels] : ways) {
        for (const auto ending : {GameDebugOptions::GameState::Complete, GameDebugOptions::GameState::Fail}) {
            SCOPED_TRACE(fmt::format("{}, then {}", way, static_cast<int>(ending)));
            Playthrough game({kVipTest, kPlain}, {.prepare = WithoutDialogs});
            leave(game);
            // Puts the debug result shortly after the offer was left, in the change to the next
            // level.
            game.Wait(0.5f);
            EndLevelFromDebugPage(ending);
            game.SecondsUntil(GameState::Ready);
            game.Wait(3);
            EXPECT_EQ(game.State(), GameState::Ready);
            // The counter shows just the leaving. If a debug win counted after a decline, it would
            // read 2, with 100 coins paid.
            EXPECT_EQ(game.Stored("LevelCounter"), levels);
            EXPECT_EQ(game.Stored("CurrencyCounter"), 0);
            EXPECT_TRUE(game.Shows(fmt::format("Level {}", levels + 1)));
            EXPECT_TRUE(game.Shows("Pick an ending"));
        }
    }
}

TEST(Shell, ADebugResultWhileTheFirstLevelLoadsEndsNothingAndTheLevelOpensToBePlayed) {
    for (const auto ending : {GameDebugOptions::GameState::Complete, GameDebugOptions::GameState::Fail}) {
        for (const auto& [first, opening] :
             {std::pair(kPlain, GameState::Ready), std::pair(kVipTest, GameState::Vip)}) {
            // Every frame of the start at which the first level is on its way.
            int resultsWhileLoading = 0;
            // Each frame number gets a game of its own, with at most one early result in it.
            for (int frame = 1; frame < 30; ++frame) {
                SCOPED_TRACE(fmt::format("{} at frame {} of {}", static_cast<int>(ending), frame, first.id));
                // Declared ahead of the game, because the callback goes on counting here for as
                // long as the game runs.
                int frames = 0;
                const auto reportOnce = [&](const std::function<void()>& runFrame) {
                    runFrame();
                    // The manager is asked for first, so in frames before it exists the level and
                    // the state are not looked at.
                    const bool isLoading = GameManager::ExistingInstance() && Playthrough::Level().empty() &&
                                           Playthrough::State() == GameState::Loading;
                    // Counts every frame, including those after the chosen one, so the number
                    // matches once and the result is reported no more than once.
                    if (++frames != frame || !isLoading) return;
                    ++resultsWhileLoading;
                    EndLevelFromDebugPage(ending);
                    // A way on from the panel of that result finds no level to leave either.
                    LevelManager::instance().PressResultButton(ResultButton::Skip);
                };
                Playthrough game({first, kPlain}, {.prepare = WithoutDialogs, .aroundFrame = reportOnce});
                game.Wait(3);
                EXPECT_EQ(game.State(), opening);
                EXPECT_EQ(game.Level(), "Test");
                EXPECT_FALSE(game.Shows("Loading"));
                EXPECT_EQ(game.Stored("LevelCounter"), 0);
                EXPECT_EQ(game.Stored("CurrencyCounter"), 0);

                // The level that opened is the one that the next result ends, once.
                EndLevelFromDebugPage(GameDebugOptions::GameState::Complete);
                WaitForLevel(game);
                EXPECT_EQ(game.Stored("LevelCounter"), 1);
                EXPECT_EQ(game.Stored("CurrencyCounter"), 100);
            }
            // Without this the sweep could pass while missing the loading frames altogether,
            // having reported nothing early.
            EXPECT_GT(resultsWhileLoading, 0);
        }
    }
}

TEST(Shell, AResultOrAPressWhileALaterLevelUnloadsOrLoadsStrandsNobodyAndPaysNothing) {
    // Levels and coins are what leaving the level brings by itself, and the act that follows must
    // add nothing. A win followed by a debug win stays at 1 and 100, not 2 and 200.
    const struct {
        const char* way;
        void (*leave)(Playthrough&);
        int levels;
        int coins;
    } ways[] = {
        {"won", [](Playthrough& game) { game.TapButton("CompleteButton"); }, 1, 100},
        {"retried",
         [](Playthrough& game) {
             game.TapButton("FailButton");
             game.TapButton("RetryButton");
         },
         0, 0},
        {"skipped",
         [](Playthrough& game) {
             game.TapButton("FailButton");
             game.TapButton("SkipButton");
         },
         1, 0},
        {"declined", [](Playthrough& game) { game.TapButton("VipNoThanksButton"); }, 1, 0},
    };
    const struct {
        const char* act;
        void (*press)();
    } acts[] = {
        {"a debug win, then its Next",
         [] {
             EndLevelFromDebugPage(GameDebugOptions::GameState::Complete);
             LevelManager::instance().PressResultButton(ResultButton::Next);
         }},
        {"a debug fail, then its Skip",
         [] {
             EndLevelFromDebugPage(GameDebugOptions::GameState::Fail);
             LevelManager::instance().PressResultButton(ResultButton::Skip);
         }},
        {"a debug restart", [] { RunState<GameDebugOptions>().RestartLevel(); }},
        {"a reload after an unload",
         [] { LevelManager::instance().PressResultButton(ResultButton::RestartAll); }},
    };
    // The levels used here share the scene name Test, so the name does not tell the coming one
    // from the one being left. The coming one is the scene that is there but has not finished
    // loading.
    const auto isComingLevelLoading = [] {
        const Scene* coming = Scenes::Find("Test");
        return coming && !coming->IsLoaded();
    };
    // Four ways out, four acts, two phases and eight frames make up to 256 games, each started
    // afresh so that no case inherits another's counts.
    for (const auto& [way, leave, levels, coins] : ways) {
        for (const auto& [act, press] : acts) {
            // In the frames in which the level is unloaded, and in those in which the coming one loads.
            for (const bool isLoading : {false, true}) {
                for (int frame = 0; frame < 8; ++frame) {
                    SCOPED_TRACE(fmt::format("{}, then {} at frame {} of the {}", way, act, frame,
                                             isLoading ? "load" : "unload"));
                    // The way is a plain char pointer, so it is wrapped to compare the text and
                    // not the address. Declining needs an offer, hence the VIP level first in that
                    // case.
                    Playthrough game({std::string_view(way) == "declined" ? kVipTest : kPlain, kPlain},
                                     {.prepare = WithoutDialogs});
                    // Long enough for a video to be ready.
                    game.Wait(2);
                    leave(game);
                    // Without this wait the steps are counted from the moment of leaving, which
                    // covers the unload. With it they are counted from the first frame of the
                    // load.
                    if (isLoading) game.SecondsUntil(isComingLevelLoading);
                    for (int step = 0; step < frame; ++step) game.Step();
                    // A level that has opened already is one that the act may end or restart.
                    if (LevelManager::instance().Phase() == LevelPhase::Standing) break;
                    press();
                    // A throw from the wait is how a level that does not come shows itself. The
                    // assertion then ends the test, and the trace names the way, the act and the
                    // frame.
                    ASSERT_NO_THROW(WaitForLevel(game)) << "stranded";
                    game.Wait(4);
                    game.CloseDialogs();
                    EXPECT_EQ(game.State(), GameState::Ready);
                    EXPECT_FALSE(game.Shows("Loading"));
                    EXPECT_EQ(game.Level(), "Test");
                    EXPECT_EQ(game.Stored("LevelCounter"), levels);
                    EXPECT_EQ(game.Stored("CurrencyCounter"), coins);
                }
            }
        }
    }
}

TEST(Shell, EveryButtonOfAResultReportedOverAStandingOfferLeadsOn) {
    // The numbers are added to the counter of 1 and the 100 coins from the first win. Next and
    // Retry leave the offer standing and unspent, while the other three spend it, and
    // VideoNextButton ends at counter 2 with 300 coins.
    const struct {
        const char* button;
        GameState state;
        int levels;
        int coins;
        int offerSpent;
    } cases[] = {
        {"NextButton", GameState::Vip, 0, 0, 0},         {"RetryButton", GameState::Vip, 0, 0, 0},
        {"VideoRetryButton", GameState::Ready, 0, 0, 1}, {"VideoNextButton", GameState::Ready, 1, 200, 1},
        {"SkipButton", GameState::Ready, 1, 0, 1},
    };
    for (const auto& [button, state, levels, coins, offerSpent] : cases) {
        SCOPED_TRACE(button);
        Playthrough game({kPlain, kVipTest, kPlain}, {.prepare = WithoutDialogs});
        game.TapButton("CompleteButton");
        game.SecondsUntil(GameState::Vip);
        // Long enough for a video to be ready.
        game.Wait(2);
        // Next is on the panel of a win and the other buttons are on that of a fail, so the button
        // decides which ending is reported.
        EndLevelFromDebugPage(std::string_view(button) == "NextButton" ? GameDebugOptions::GameState::Complete
                                                                       : GameDebugOptions::GameState::Fail);
        game.Wait(1);
        EXPECT_FALSE(game.Shows("+100")) << "the win before paid, not this one";
        game.TapButton(button);
        game.CloseDialogs();
        // Waits for the result itself to be gone, since the cases end in different states and Vip
        // was also the state before the result.
        game.SecondsUntil([] { return !Playthrough::HasResult(); });
        game.Wait(1);
        EXPECT_EQ(game.State(), state);
        EXPECT_FALSE(game.Shows("Loading"));
        EXPECT_EQ(game.Stored("LevelCounter"), 1 + levels);
        EXPECT_EQ(game.Stored("CurrencyCounter"), 100 + coins);
        EXPECT_EQ(game.Stored("isVipUnloctviptest"), offerSpent);
    }
}

TEST(Shell, AFailReportedWhileARetryLoadsLeavesTheCounterWithTheComingLevel) {
    for (const char* button : {"SkipButton", "VideoNextButton"}) {
        SCOPED_TRACE(button);
        Playthrough game({kPlain, kVipTest}, {.prepare = WithoutDialogs});
        game.TapButton("FailButton");
        // Until its Skip shows, so that the next fail panel shows it at once.
        game.Wait(3);
        game.TapButton("RetryButton");
        game.Wait(0.5f);
        // The retried level is still on its way, so this fail belongs to no level that was played.
        EndLevelFromDebugPage(GameDebugOptions::GameState::Fail);
        Mash(game, button);
        WaitForLevel(game);
        game.Wait(1);
        EXPECT_EQ(game.State(), GameState::Ready);
        // Both buttons lead to the coming level instead of past it. Had the skip counted, the
        // counter would be 1 and the VIP level would have come up.
        EXPECT_EQ(game.Stored("LevelCounter"), 0);
        EXPECT_EQ(game.Stored("CurrencyCounter"), 0);
        EXPECT_TRUE(game.Shows("Level 1"));
    }
}

TEST(Shell, EveryWinsNextWaitsUnderTheOverlayAndAWinReportedAfterAFailPromisesNoCoins) {
    Playthrough game("Test", {.prepare = WithoutDialogs});
    game.TapButton("FailButton");
    // The fail has already ended this level, so the win changes the panel but neither counts nor
    // pays, and the panel must not promise coins.
    EndLevelFromDebugPage(GameDebugOptions::GameState::Complete);
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Nailed it!"));
    EXPECT_FALSE(game.Shows("+100"));
    Mash(game, "NextButton");
    // By now the first of the mashed presses must have brought up the overlay.
    game.Wait(kReactionSeconds);
    EXPECT_TRUE(game.Shows("Loading"));
    WaitForLevel(game);
    game.Wait(1);
    EXPECT_EQ(game.Stored("LevelCounter"), 0);
    EXPECT_EQ(game.Stored("CurrencyCounter"), 0);
    EXPECT_TRUE(game.Shows("Pick an ending"));

    // A win that ends its level says what it pays, and its Next waits for the coming level under the overlay
    // as well.
    game.TapButton("CompleteButton");
    game.Wait(1);
    EXPECT_TRUE(game.Shows("+100"));
    game.TapButton("NextButton");
    game.Wait(kReactionSeconds);
    EXPECT_TRUE(game.Shows("Loading"));
    // The overlay is up before the coming level has opened, so there is no gap in which the player
    // sees neither.
    EXPECT_EQ(game.Level(), "");
}

// A bare singleton that counts its Init calls, so the test can tell whether a rejected second one
// was initialised as well.
class Referee : public MonoSingleton<Referee> {
public:
    void Init() override { ++inits; }
    int inits = 0;
};

using Singletons = EngineTest;

TEST_F(Singletons, AMissingOneIsMadeAndASecondDestroysItself) {
    // Nothing in the scene holds a Referee yet, so asking for one creates it and marks it as
    // temporary.
    Referee& first = Referee::instance();
    EXPECT_TRUE(Referee::isTemporaryInstance());
    Object& rival = scene.Create("Rival");
    rival.Add<Referee>();
    // No frame has passed since the second was added, so it has to be out of reach at once and not
    // at the end of the frame.
    EXPECT_EQ(rival.Find<Referee>(), nullptr);
    EXPECT_EQ(&Referee::instance(), &first);
    EXPECT_EQ(first.inits, 1);
    EXPECT_EQ(log.TakeErrors("is already exist! Destroying self..."), 1);
    TestLog().TakeErrors("is already exist!");
}

}  // namespace
}  // namespace playtest
