/*
 * Tests when ads may appear, what they do to the game and how their requests complete. A test
 * starts the framework, asks for an ad, lets frames pass and taps the ad's own controls.
 * Completions collect in one list in the order they arrive, which shows both the answers and their
 * sequence. Timing follows the brisk pacing of the fixture unless a test sends remote values.
 */
#include <climits>

#include "engine/platform/pointer.h"
#include "sdk/ad_mediation.h"
#include "sdk/services.h"
#include "tests/framework/framework_test.h"

namespace framework {
namespace {

using namespace testing;
using engine::Scenes;
using sdk::ServiceId;
using sdk::ServiceMode;

class Ads : public FrameworkTest {
protected:
    PelkoFramework::Completion Note() {
        return [this](bool result) { results.push_back(result); };
    }

    // Real time, because game time stands still while an ad is up.
    static double Now() { return engine::Time::Now(engine::Clock::Real); }
    // Takes a moment of the run, not a duration, so the time spent on launching is already
    // accounted for. A moment that has passed waits for nothing.
    void WaitUntil(double seconds) { Wait(static_cast<float>(seconds - Now())); }
    static void SetAdMode(ServiceMode mode) { sdk::LocalSetup::Current()[ServiceId::Ads].mode = mode; }

    // Whether it was shown; if so, it has been closed again.
    bool TryInterstitial() {
        bool hasStarted = false;
        // The start callback has to run within this call: the flag is read right after it, before
        // any frame, and lives no longer than this function.
        PelkoFramework::ShowInterstitial(
            "Level", nullptr, [&hasStarted] { hasStarted = true; }, false);
        if (!hasStarted) return false;
        // After 1.9 seconds the ad cannot be closed yet, as the test below shows, so this waits a
        // little longer.
        Wait(2.4f);
        return Tap("AdClose");
    }

    // Watches long enough to earn the reward. After 4 seconds there is AdSkip, which completes
    // with false; after 5.4 there is AdClose, which completes with true.
    void WatchVideo() {
        PelkoFramework::ShowRewardedVideo("BetDouble", Note());
        Wait(5.4f);
        EXPECT_TRUE(Tap("AdClose"));
    }

    std::vector<bool> results;
};

TEST_F(Ads, AnInterstitialHoldsTheGameUntilItIsClosedAndIsReportedOnce) {
    Start();
    std::vector<bool> pauses;
    PelkoFramework::OnApplicationPaused().Add(*this,
                                              [&pauses](bool isPaused) { pauses.push_back(isPaused); });
    WaitUntil(10.1);
    // INT_MAX stands for no ad so far; the banner does not count.
    EXPECT_EQ(PelkoFramework::GetSecondsSinceLastAd(), INT_MAX);
    const double gameTime = engine::Time::Now();
    PelkoFramework::ShowInterstitial("LegTouch", Note(), nullptr, true, {{"mood", "good"}});

    engine::Pointer::Press({270, 150});
    Wait(1.9f);
    // The finger is still down, but the ad has taken the touch away from the game.
    EXPECT_FALSE(engine::Pointer::IsHeld());
    engine::Pointer::Release();
    EXPECT_FALSE(Tap("AdClose"));
    Wait(5);
    EXPECT_EQ(engine::Time::Now(), gameTime);
    EXPECT_THAT(results, IsEmpty());

    ASSERT_TRUE(Tap("AdClose"));
    Wait(4);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(pauses, ElementsAre(true, false));
    EXPECT_TRUE(PelkoFramework::HasInterstitial());
    // Counted from about when the ad came up: 1.9 + 5 + 4 seconds plus a few frames, cut to whole
    // seconds. Since the closing it would be 4.
    EXPECT_EQ(PelkoFramework::GetSecondsSinceLastAd(), 10);
    for (const ServiceId service : {ServiceId::Firebase, ServiceId::Facebook, ServiceId::GameAnalytics}) {
        // The banner came up by itself at the start, so its impression precedes that of the
        // interstitial.
        EXPECT_THAT(Sent("custom_ad_impression", "placement", service),
                    ElementsAre("default_banner", "legtouch_interstitial"));
    }
    EXPECT_THAT(Sent("custom_ad_impression", "mood"), ElementsAre("good"));
    EXPECT_THAT(Sent("ad_impression", "ad_format"), ElementsAre("BANNER", "INTER"));
    EXPECT_THAT(Sent("ad_revenue", "source", ServiceId::Adjust),
                ElementsAre("applovin_max_sdk", "applovin_max_sdk"));
}

TEST_F(Ads, PacingHoldsAcrossRestarts) {
    Start();
    WaitUntil(9.9);
    EXPECT_FALSE(TryInterstitial());
    WaitUntil(10.1);
    EXPECT_TRUE(TryInterstitial());
    // The frequency of 20 seconds runs from the closing. The ad had already been up for 2.4
    // seconds, yet 19.8 more are too few and 20.1 are enough.
    Wait(19.8f);
    EXPECT_FALSE(TryInterstitial());
    Wait(0.3f);
    EXPECT_TRUE(TryInterstitial());

    // The first one has been shown for good, so the frequency counts, from a second before the start.
    Start();
    WaitUntil(18.9);
    EXPECT_FALSE(TryInterstitial());
    WaitUntil(19.1);
    EXPECT_TRUE(TryInterstitial());
}

TEST_F(Ads, AnEarnedRewardPutsOffInterstitialsUntilEnoughLevelsArePlayed) {
    Start(R"({"remote": {"timeBeforeFirstInterstitial": 0, "levelsBeforeFirstInterstitial": 1,
                         "interstitialFrequency": 1, "delayBetweenRewardedVideoAndInterstitial": 30}})");
    WaitUntil(30);
    PelkoFramework::OnGamePlayed(0, "Level", EndType::Fail, {}, /*canShowAd=*/false);
    EXPECT_FALSE(TryInterstitial());
    PelkoFramework::OnGamePlayed(0, "Level", EndType::Fail);
    EXPECT_TRUE(TryInterstitial());

    PelkoFramework::ShowRewardedVideo("", Note());
    Wait(4);
    ASSERT_TRUE(Tap("AdSkip"));
    // A skipped video earns nothing and so causes no delay.
    EXPECT_TRUE(TryInterstitial());

    WatchVideo();
    // This outlasts the frequency of 1 second, so the refusal below comes from the 30 seconds
    // after a reward. The second game lifts it early, since maxGameCountForInterstitial is 2.
    Wait(2);
    PelkoFramework::OnGamePlayed(1, "Level", EndType::Success);
    EXPECT_FALSE(TryInterstitial());
    PelkoFramework::OnGamePlayed(2, "Level", EndType::Success);
    EXPECT_TRUE(TryInterstitial());
    EXPECT_THAT(results, ElementsAre(false, true));
    // The placement is lowercased and gets a suffix; an empty one leaves just the suffix.
    EXPECT_THAT(Sent("rewarded_trigger", "placement"), ElementsAre("_rewarded", "betdouble_rewarded"));
}

TEST_F(Ads, SwitchingAdsOffSparesVideosAndForcedInterstitials) {
    Start(R"({"remote": {"isAdsEnabled": false}})");
    WaitUntil(11);
    EXPECT_FALSE(TryInterstitial());
    EXPECT_FALSE(Scenes::FindObject("BannerAd"));
    WatchVideo();
    // Forcing passes over the switch that has just refused the ordinary interstitial.
    PelkoFramework::ForceToShowInterstitial(Note());
    Wait(2.4f);
    Tap("AdCorner");
    EXPECT_THAT(results, ElementsAre(true, true));
}

TEST_F(Ads, EveryRequestCompletesWhenTheServiceFailsAndTheAdsComeBackAfterwards) {
    Start();
    SetAdMode(ServiceMode::Failing);
    PelkoFramework::ShowRewardedVideo("", Note());
    PelkoFramework::ForceToShowInterstitial(Note());
    // The video's request gives up with false, while the forced interstitial is still waiting. It
    // completes with true about 3 seconds after the request, so that a game waiting for it can go
    // on.
    Wait(2.9f);
    EXPECT_THAT(results, ElementsAre(false));
    Wait(0.2f);
    EXPECT_THAT(results, ElementsAre(false, true)) << "an interstitial is forced to complete";
    PelkoFramework::ShowRewardedVideo("", Note());
    // No frame has passed since the request: without a video the answer comes at once.
    EXPECT_THAT(results, ElementsAre(false, true, false));

    SetAdMode(ServiceMode::Normal);
    // Nothing asks for ads here; the framework has to load them again on its own.
    Wait(11);
    EXPECT_TRUE(PelkoFramework::HasRewardedVideo() && PelkoFramework::HasInterstitial());
}

TEST_F(Ads, AVideoThatWasNeverReportedAsLoadedCompletesWithFalse) {
    Prepare();
    Launch();
    // Has to happen before the video loads, hence Prepare and Launch instead of Start, which would
    // wait for the ads. The mediation then has a video of which the framework was never told.
    sdk::Service<sdk::AdMediation>().rewarded.loaded.Clear();
    Wait(2);
    ASSERT_TRUE(PelkoFramework::HasRewardedVideo());
    PelkoFramework::ShowRewardedVideo("", Note());
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(Ads, ASecondRequestDoesNotDisturbTheVideoThatIsUp) {
    Start();
    PelkoFramework::ShowRewardedVideo("", Note());
    WatchVideo();
    // The false belongs to the second request, which is turned down at once; the true is the first
    // one's, whose video WatchVideo closes.
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_FALSE(engine::Time::IsHeld());
}

TEST_F(Ads, TheBannerComesAndGoesAndAnEmptyUnitMeansNone) {
    Start();
    EXPECT_TRUE(Scenes::FindObject("BannerAd"));
    EXPECT_EQ(PelkoFramework::BannerHeight(), 40);
    // Hiding raises this event as well, and the handler still sees the banner as loaded.
    PelkoFramework::OnBannerFailed().Add(*this,
                                         [this] { results.push_back(PelkoFramework::IsBannerLoaded()); });
    PelkoFramework::HideBanner();
    EXPECT_FALSE(Scenes::FindObject("BannerAd"));
    EXPECT_THAT(results, ElementsAre(true));
    PelkoFramework::ShowBanner();
    EXPECT_TRUE(Scenes::FindObject("BannerAd"));
    PelkoFramework::DestroyAds();
    // A minute gives a delayed reload the chance to bring the banner back, which must not happen
    // after DestroyAds.
    Wait(61);
    EXPECT_FALSE(Scenes::FindObject("BannerAd"));

    Prepare();
    // Only the banner's Android id changes; the merge leaves the other units alone, so the
    // rewarded video still loads.
    PatchSettings(R"({"maxSdkAdUnits": {"BannerAdUnit": {"android": ""}}})");
    Launch();
    Wait(1.15f);
    EXPECT_FALSE(Scenes::FindObject("BannerAd"));
    EXPECT_TRUE(PelkoFramework::HasRewardedVideo());
}

TEST_F(Ads, TestersSkipThem) {
    Start();
    PelkoFramework::SetInterstitialSkipped(true);
    PelkoFramework::SetRewardedSkipped(true);
    PelkoFramework::ShowInterstitial("", Note(), [] { ADD_FAILURE() << "Nothing starts."; });
    PelkoFramework::ShowRewardedVideo("", Note());
    PelkoFramework::ShowRewardedVideo("", nullptr);
    // Skipped requests count as successful and complete within the call. The third one has no
    // completion, which must do no harm.
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_FALSE(engine::Time::IsHeld());
}

}  // namespace
}  // namespace framework
