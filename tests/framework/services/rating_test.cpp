/*
 * Tests when the rating dialog appears and what follows from each answer. The game offers
 * occasions through ReadyToShowRating, which says whether it prompts; the tests then tap the
 * dialog's controls. Counts and the fact of having rated are stored and survive restarts, so some
 * tests start again to see them at work, and one deletes them between its cases.
 */
#include <climits>

#include "engine/platform/preferences.h"
#include "engine/ui/queries.h"
#include "framework/services/rating/rating_service.h"
#include "tests/framework/framework_test.h"

namespace framework {
namespace {

using namespace testing;

class Rating : public FrameworkTest {
protected:
    // Offers an occasion for each letter, 'h' happy and 'u' unhappy, and marks those that prompt with '!'.
    std::string Prompts(std::string occasions) {
        for (char& occasion : occasions) {
            // Each letter is overwritten by its outcome, so the result lines up with the
            // occasions. The tap then checks that the dialog is there exactly when it was
            // announced, and puts it off for the next round.
            occasion = PelkoFramework::ReadyToShowRating(occasion == 'h') ? '!' : '.';
            Wait(0.3f);
            EXPECT_EQ(Tap("RatingLater"), occasion == '!');
        }
        return occasions;
    }
};

TEST_F(Rating, PromptsAHappyPlayerAfterEnoughOccasions) {
    // The first happy occasion prompts, and then the fifth happy one after it. In "uhhhhhuh" the
    // prompt comes on the second letter and again on the eighth, as the unhappy seventh cannot
    // prompt. A minimum of 0 games means a single prompt, not one each time.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "hhhhhh", "!....!"},
        {"", "uhhhhhuh", ".!.....!"},
        {R"(, "FirstRatingThreshold": 3)", "hhh", "..!"},
        {R"(, "AppRaterMinimumNumberOfGamesPlayed": 0)", "hhhhhhh", "!......"},
        {R"(, "IsAppRaterEnabled": false)", "hh", ".."},
    };
    for (const auto& [remote, occasions, prompts] : cases) {
        // The extra values land right behind the 0, which is why each of them begins with a comma.
        Start(fmt::format(R"({{"remote": {{"AppRaterPostponeCooldownInSeconds": 0{}}}}})", remote));
        EXPECT_EQ(Prompts(occasions), prompts) << remote;
        // The stored counts would otherwise carry over into the next case.
        engine::Preferences::DeleteAll();
    }
}

TEST_F(Rating, TheDialogHeedsTheCooldownAndTheNetworkAndAsksNoMoreOnceRated) {
    const char* services = R"({"remote": {"AppRaterMinimumNumberOfGamesPlayed": 1}})";
    Start(services);
    // With a minimum of 1 the second occasion would prompt as well, if the cooldown did not hold
    // it back.
    EXPECT_EQ(Prompts("hh"), "!.");
    engine::Calendar::Set(engine::Calendar::Now() + std::chrono::seconds(300));
    engine::Device::Info().reachability = engine::Reachability::NotReachable;
    // The cooldown is over after the 300 seconds; what is missing now is the network, as the
    // prompt below shows without any further time passing.
    EXPECT_EQ(Prompts("h"), ".");

    engine::Device::Info().reachability = engine::Reachability::ReachableViaCarrierDataNetwork;
    // The count goes on from the largest int, which must not keep the prompt away.
    engine::Preferences::SetInt("RatingService.CheckCount", INT_MAX);
    ASSERT_TRUE(PelkoFramework::ReadyToShowRating(true));
    Wait(0.3f);
    EXPECT_THAT(engine::VisibleTexts(),
                IsSupersetOf({"Like the game?", "Would you like to rate us?", "Rate", "Later"}));
    EXPECT_FALSE(Tap("RatingNever"));
    ASSERT_TRUE(Tap("RatingRate"));
    EXPECT_THAT(Sent("rate", "link", sdk::ServiceId::Rating), ElementsAre(EndsWith("id=com.example.game")));
    Start(services);
    EXPECT_EQ(Prompts("h"), ".");
}

TEST_F(Rating, TheGameStandsStillUntilThePlayerHasBeenThankedAndNoBrowserOpens) {
    Start();
    ASSERT_TRUE(PelkoFramework::ReadyToShowRating(true));
    const double askedAt = engine::Time::Now();
    Wait(10);
    ASSERT_TRUE(Tap("RatingRate"));
    Wait(1);
    EXPECT_THAT(engine::VisibleTexts(), Contains("Thank you!"));
    // Neither the 10 seconds of the question nor the second of thanks count as game time.
    EXPECT_EQ(engine::Time::Now(), askedAt);

    Wait(1);
    EXPECT_FALSE(engine::IsModalCanvasOpen());
    EXPECT_GT(engine::Time::Now(), askedAt);
    EXPECT_THAT(openedUrls, IsEmpty());
}

TEST_F(Rating, ATestersPromptLeadsToAnotherGameOnlyOnce) {
    Start();
    Host().RatingService()->ForceShowTesting();
    for (int round = 0; round < 2; ++round) {
        Wait(2);
        ASSERT_TRUE(Tap("RatingRate"));
        Wait(3);
        // The first round's call brings up the prompt for the second, which links to the game
        // itself again. The last one stays unanswered and so adds no link.
        PelkoFramework::ForceShowRating();
    }
    EXPECT_THAT(Sent("rate", "link", sdk::ServiceId::Rating),
                ElementsAre(EndsWith("ratingtest"), EndsWith("com.example.game")));
}

TEST_F(Rating, ARefusedInterstitialIsAHappyOccasionAndAShownOneIsNot) {
    Prepare();
    EXPECT_FALSE(PelkoFramework::ReadyToShowRating(true)) << "there is no host yet";
    Launch();
    // Past the 10 seconds that the first interstitial has to wait.
    Wait(11);
    PelkoFramework::ShowInterstitial();
    Wait(2.4f);
    ASSERT_TRUE(Tap("AdClose"));
    EXPECT_FALSE(engine::IsModalCanvasOpen());
    EXPECT_EQ(engine::Preferences::GetInt("RatingService.CheckCount"), 1);

    // Follows the first ad at once, so the frequency of 20 seconds refuses it. The refusal is
    // offered as a happy occasion, and the rating dialog comes up in place of the ad.
    PelkoFramework::ShowInterstitial();
    Wait(0.3f);
    EXPECT_TRUE(Tap("RatingLater"));
}

}  // namespace
}  // namespace framework
