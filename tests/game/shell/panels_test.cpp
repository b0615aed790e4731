#include "tests/game/shell/shell_fixtures.h"

namespace playtest {
namespace {

float SecondsUntilPressable(Playthrough& game, std::string_view button) {
    return game.SecondsUntil([button] { return CanPress(button); });
}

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
        EXPECT_NEAR(SecondsUntilPressable(game, "VipNoThanksButton"), 2, 2 * kTwoFrames);
        EXPECT_TRUE(game.Shows("Brunch for three"));
    }
}

TEST(Panels, TheSkipButtonWaitsItsFullTimeAtEveryFailAlsoAfterAQuickRetry) {
    Playthrough game("Test", {.prepare = WithoutDialogs});
    game.TapButton("FailButton");
    game.TapButton("RetryButton");
    WaitForLevel(game);
    game.Wait(2);
    game.TapButton("FailButton");
    EXPECT_NEAR(SecondsUntilPressable(game, "SkipButton"), 2.5f, 2 * kTwoFrames);
}

TEST(Panels, AVipOfferCoversTheLevelsPromptsUntilItIsAccepted) {
    Playthrough game({kVip}, {.prepare = WithoutDialogs});
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Dinner for three"));
    EXPECT_FALSE(game.Shows("Tap to start"));
    EXPECT_FALSE(game.Shows("Play footsie"));

    AcceptOffer(game);
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Tap to start"));
}

}  // namespace
}  // namespace playtest
