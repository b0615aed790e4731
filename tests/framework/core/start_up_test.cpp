/*
 * Runs the framework's start from beginning to end under chosen conditions, then checks its
 * progress, the steps it reported, the time it took and the files it wrote. Start takes an
 * optional JSON text that sets how the local services behave and which remote values they deliver.
 * A test that has to change something just before the start calls Prepare and then Launch, which
 * returns the seconds the start took. Saved data outlives a start within one test, and the tests
 * of returning players, cached values and A/B tests depend on that.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/file_lock.h"
#include "engine/platform/preferences.h"
#include "engine/ui/queries.h"
#include "sdk/local/local_analytics.h"
#include "sdk/services.h"
#include "tests/framework/framework_test.h"

namespace framework {
namespace {

using namespace testing;
using engine::Preferences::GetInt;
using sdk::ServiceId;
using sdk::ServiceMode;
using StartUp = FrameworkTest;

TEST_F(StartUp, ReportsItsProgressAndStepsInOrder) {
    Start();
    EXPECT_THAT(progress, ElementsAre(0.3f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f));
    // The number after the colon is the state of the step: 0 for begun, 1 for done and, in the
    // tests below, 2 for failed. Steps may enclose others, as firebase_remote_init does with
    // fetch, activate and set. The ads finish last because the start of the rating and
    // notification services does not wait for them.
    std::vector<std::string> steps{"firebase_app_init:0",
                                   "firebase_app_init:1",
                                   "firebase_remote_init:0",
                                   "firebase_config_fetch:0",
                                   "firebase_config_fetch:1",
                                   "firebase_config_activate:0",
                                   "firebase_config_activate:1",
                                   "firebase_config_set:0",
                                   "firebase_config_set:1",
                                   "firebase_remote_init:1",
                                   "ads_service_install:0",
                                   "ads_service_install:1",
                                   "analytics_init:0",
                                   "analytics_init:1",
                                   "ads_service_init:0",
                                   "rating_service_init:0",
                                   "notification_service_init:0",
                                   "ads_service_init:1"};
    EXPECT_EQ(Steps(ServiceId::GameAnalytics), steps);
    EXPECT_EQ(Steps(ServiceId::Facebook), steps);
    // This one has no queue, so it misses what came before its start.
    steps.erase(steps.begin());
    EXPECT_EQ(Steps(ServiceId::Firebase), steps);
    EXPECT_THAT(Sent("screen_view", "screen_name"), ElementsAre("Loading"));
    EXPECT_THAT(CrashReports(), IsEmpty());
}

TEST_F(StartUp, KnowsAReturningPlayer) {
    Start();
    EXPECT_EQ(UserProperty("isNewUser"), "1");
    const std::optional<std::string> firstOpen = UserProperty("custom_first_open_time");

    // Prepares a second run over the data that the first one saved; the session count of 2 depends
    // on it. The clock moves on by an hour, so a first open time taken anew would differ from the
    // stored one.
    Prepare();
    engine::Calendar::Set(engine::Calendar::Now() + std::chrono::hours(1));
    Launch();
    EXPECT_EQ(UserProperty("isNewUser"), "0");
    EXPECT_EQ(UserProperty("custom_first_open_time"), firstOpen);
    EXPECT_EQ(GetInt("PelkoFramework.SessionCountKey"), 2);
}

TEST_F(StartUp, EndsWithinItsLimitsWhicheverServiceIsSlowFailingOrSilent) {
    for (size_t index = 0; index < sdk::kServiceNames.size(); ++index) {
        const auto service = static_cast<ServiceId>(index);
        for (const ServiceMode mode : {ServiceMode::Slow, ServiceMode::Failing, ServiceMode::Silent}) {
            SCOPED_TRACE(fmt::format("{} {}", sdk::kServiceNames[index],
                                     sdk::kServiceModeNames[static_cast<int>(mode)]));
            Prepare();
            // A delay of 30 s is longer than any limit below, so to the launch a slow service
            // looks like a silent one. Its answer still arrives within the 70 s waited afterwards.
            sdk::LocalSetup::Current()[service] = {mode, 30};
            const bool hangs = mode != ServiceMode::Failing;
            // The start waits for two services alone: 15 s at most for the app and 8 s for the
            // remote values. The others may hang without delaying it, and a failing service
            // answers at once, so its limit is 0.
            const float limit = !hangs                         ? 0
                                : service == ServiceId::App    ? 15
                                : service == ServiceId::Remote ? 8
                                                               : 0;
            EXPECT_NEAR(Launch(), limit, 0.2f);

            // Late answers do no harm.
            Wait(70);
            EXPECT_EQ(progress.back(), 1.0f);
            // The error is expected once if the app service hangs and not at all otherwise, even
            // when that service fails outright.
            EXPECT_EQ(log.TakeErrors("Could not resolve all Firebase dependencies: UnavailableOther."),
                      service == ServiceId::App && !hangs);
        }
    }
}

TEST_F(StartUp, NamesTheStepThatFailed) {
    // A fetch that never answers has no outcome of its own, so with a silent remote service just
    // the enclosing firebase_remote_init fails. A fetch that fails, or a value that cannot be set,
    // shows up twice: as the inner step and as the outer one, with a crash report for each.
    // Trouble with the app service alone sends no crash report.
    const struct {
        const char* services;
        std::vector<std::string> failedSteps;
        std::vector<Matcher<std::string>> reports;
    } cases[] = {
        {R"({"services": {"app": "failing"}})", {"firebase_app_init:2"}, {}},
        {R"({"services": {"app": "silent"}})", {"firebase_app_init:2", "firebase_remote_init:2"}, {}},
        {R"({"services": {"app": {"mode": "slow", "delay": 4}, "remote": "silent"}})",
         {"firebase_remote_init:2"},
         {AllOf(StartsWith("Firebase Remote Timeout or Exception. "), HasSubstr("timed out"))}},
        {R"({"services": {"remote": "failing"}})",
         {"firebase_config_fetch:2", "firebase_remote_init:2"},
         {StartsWith("Firebase Remote Config Fetch Exception: "), StartsWith("Firebase Remote Timeout")}},
        {R"({"remote": {"ReachLevelEvents": "{oops"}})",
         {"firebase_config_set:2", "firebase_remote_init:2"},
         {StartsWith("Firebase Remote Config Set Exception: "), StartsWith("Firebase Remote Timeout")}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.services);
        Start(each.services);
        // Takes these errors out of the log without counting them, as not all of the cases produce
        // one.
        log.TakeErrors("Could not resolve");
        std::vector<std::string> steps = Steps();
        std::erase_if(steps, [](const std::string& step) { return !step.ends_with(":2"); });
        EXPECT_EQ(steps, each.failedSteps);
        EXPECT_THAT(CrashReports(), ElementsAreArray(each.reports));
        // Ads must work whichever of these steps failed.
        EXPECT_TRUE(PelkoFramework::HasInterstitial());
    }
}

TEST_F(StartUp, ASlowFetchIsCachedForTheNextStart) {
    // The answer takes 9 s, one more than the start waits for remote values, so the first run goes
    // on with the 20 from the asset.
    const char* services =
        R"({"remote": {"interstitialFrequency": 7}, "services": {"remote": {"mode": "slow", "delay": 9}}})";
    Start(services);
    EXPECT_EQ(PelkoFramework::Settings().InterstitialFrequency(), 20);

    Prepare();
    engine::Calendar::Set(engine::Calendar::Now() + std::chrono::hours(2));
    // The cached 7 is used at once; another fetch would have taken far longer than a second.
    EXPECT_LT(Launch(), 1);
    EXPECT_EQ(PelkoFramework::Settings().InterstitialFrequency(), 7);
    // Remote values change the settings in use and leave the asset itself alone.
    EXPECT_EQ(PelkoFrameworkSettings::LoadAsset()->InterstitialFrequency(), 20);

    Prepare();
    engine::Calendar::Set(engine::Calendar::Now() + std::chrono::hours(4));
    EXPECT_GT(Launch(), 7) << "the cache has expired";
    // The new fetch is again too slow for the limit, yet the value fetched earlier stays in force.
    EXPECT_EQ(PelkoFramework::Settings().InterstitialFrequency(), 7);
}

TEST_F(StartUp, AnOutdatedGameStaysBehindTheUpdatePopup) {
    Start(R"({"remote": {"latestAppVersion": "1.0.1"}})");
    EXPECT_FALSE(PelkoFramework::IsReady());
    // 0.7 is the fourth of the seven progress values of a full start; the popup holds it there.
    EXPECT_EQ(progress.back(), 0.7f);
    EXPECT_EQ(Steps(ServiceId::Firebase).back(), "update_popup:0");
    EXPECT_THAT(engine::VisibleTexts(),
                Contains(AllOf(HasSubstr("Test Game 1.0.1"), HasSubstr("Play Store"))));
    ASSERT_TRUE(Tap("UpdateButton"));
    EXPECT_THAT(openedUrls, ElementsAre(EndsWith("/store/apps/details?id=com.example.game")));

    Prepare();
    // The hold does not carry over to a launch into another scene.
    Launch("AnotherScene");
    EXPECT_TRUE(PelkoFramework::IsReady());
}

TEST_F(StartUp, AfterAnEarlyFailureTheGameGoesOnWithoutAds) {
    // Throws from within the start, which must catch it, log it and let the game go on.
    struct BrokenAttribution : sdk::LocalAttribution {
        void Start(const sdk::AttributionConfig&) override { throw std::runtime_error("No luck."); }
    };
    Prepare();
    // Has to be in place before Launch, which is what calls its Start.
    sdk::InstallService<sdk::Attribution>(std::make_unique<BrokenAttribution>());
    EXPECT_LT(Launch(), 1);
    EXPECT_TRUE(log.Contains("[PelkoFramework] PelkoFramework Init Error.std::runtime_error: No luck."));

    std::vector<bool> results;
    const auto note = [&results](bool result) { results.push_back(result); };
    PelkoFramework::OnGameStarted(0, "Level", StartType::First);
    PelkoFramework::OnGamePlayed(0, "Level", EndType::Success);
    PelkoFramework::ShowInterstitial("", note);
    PelkoFramework::ForceToShowInterstitial(note);
    PelkoFramework::ShowRewardedVideo("", note);
    PelkoFramework::HideBanner();
    engine::Application::SetPaused(true);
    // Each of the three ad calls must answer its callback with false, since a game that waits for
    // the answer would otherwise hang. The results are read with no Wait in between, so the
    // answers come at once. The remaining calls just must not throw.
    EXPECT_THAT(results, ElementsAre(false, false, false));
    EXPECT_FALSE(PelkoFramework::HasRewardedVideo() || PelkoFramework::HasInterstitial());
}

TEST_F(StartUp, KeepsTrackOfABTestsAcrossRestarts) {
    using Texts = std::vector<std::string>;
    // The runs build on each other through the saved list of tests. The second repeats the values
    // of the first and reports nothing new. In the third the remote values fail, which must not
    // end any test: the fourth still knows "red" and finishes it as "blue" starts, while "big"
    // goes on. The last delivers no tests, so both remaining ones finish.
    const struct {
        const char* services;
        Texts started;
        Texts finished;
        std::optional<std::string> hasTest;
    } runs[] = {
        {R"({"remote": {"aABTestKey": "red", "bABTestKey": "big", "cABTestKey": ""}})",
         {"red", "big"},
         {},
         "1"},
        {R"({"remote": {"aABTestKey": "red", "bABTestKey": "big"}})", {}, {}, "1"},
        {R"({"services": {"remote": "failing"}})", {}, {}, std::nullopt},
        {R"({"remote": {"aABTestKey": "blue", "bABTestKey": "big"}})", {"blue"}, {"red"}, "1"},
        {"{}", {}, {"blue", "big"}, "0"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.services);
        Start(run.services);
        EXPECT_EQ(Sent("ABTestStart", "value"), run.started);
        EXPECT_EQ(Sent("ABTestFinish", "value"), run.finished);
        EXPECT_EQ(UserProperty("HasABTest"), run.hasTest);
    }
}

TEST_F(StartUp, AnUnreadableABListCountsAsEmpty) {
    // The file itself is valid JSON; the text stored under the key is a list that breaks off. It
    // must be written before Start, which reads it.
    folder.Write("prefs.json", R"({"abTestDetailsSaveKey": "[{\"Key\": 5"})");
    Start(R"({"remote": {"aABTestKey": "red"}})");
    EXPECT_EQ(log.Take(engine::LogLevel::Warning, "abTestDetailsSaveKey"), 1);
    // The unreadable text has been replaced by a fresh list holding the current test.
    EXPECT_EQ(engine::Preferences::GetString("abTestDetailsSaveKey"),
              R"([{"Key":"aABTestKey","Value":"red"}])");
    EXPECT_TRUE(PelkoFramework::HasInterstitial());
}

TEST_F(StartUp, NoKeyOrTokenReachesTheLogOrTheDisk) {
    Start();
    PelkoFramework::ShowMediationDebugger();
    PelkoFramework::TrackCrash(std::runtime_error("Test"));
    Wait(1);
    const std::string written =
        folder.Read("events.jsonl") + folder.Read("remote_cache.json") + folder.Read("prefs.json");
    // Proves that the crash record reached the disk; without it the searches below would pass on
    // empty files.
    ASSERT_THAT(written, HasSubstr("non_fatal"));

    const PelkoFrameworkSettings& settings = PelkoFramework::Settings();
    // None of these may be empty, because HasSubstr finds an empty text in any string and the
    // check would fail.
    for (const std::string& secret :
         {settings.MaxSdkKey(), settings.GameAnalyticsKeys.GameKey.Text(),
          settings.GameAnalyticsKeys.SecretKey.Text(), settings.FacebookClientToken.value(),
          settings.AdjustKeys.AppToken.Text()}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
        EXPECT_THAT(written, Not(HasSubstr(secret)));
    }
}

// Not even the temporaries that a killed run of the same number left are swept.
TEST_F(StartUp, SavesNothingInADataFolderThatAnotherCopyHolds) {
    // The held case has to come first: the free one creates the very files whose absence the held
    // one checks.
    for (const bool isHeld : {true, false}) {
        SCOPED_TRACE(isHeld ? "held by another copy" : "free");
        std::optional<engine::FileLock> anotherCopy;
        // The lock lasts until the end of this round, so the next one finds the folder free.
        if (isHeld) anotherCopy.emplace(folder.Path() / "lock");
        // The names carry this process's own number, as if an earlier run with the same number had
        // left them.
        const std::vector<std::string> leftTemporaries = {fmt::format("remote_cache.json.{}-0.tmp", getpid()),
                                                          fmt::format("prefs.json.{}-0.tmp", getpid())};
        for (const std::string& temporary : leftTemporaries) folder.Write(temporary, "");
        Start();
        PelkoFramework::TrackCrash(std::runtime_error("Test"));
        Wait(1);
        for (const char* file : {"events.jsonl", "remote_cache.json", "prefs.json"})
            EXPECT_EQ(std::filesystem::exists(folder.Path() / file), !isHeld) << file;
        // Clearing up is left to the copy that holds the folder: the temporaries stay while it is
        // held and are gone once it is free.
        for (const std::string& temporary : leftTemporaries)
            EXPECT_EQ(std::filesystem::exists(folder.Path() / temporary), isHeld) << temporary;
        EXPECT_EQ(log.Take(engine::LogLevel::Notice, "Another copy of the program keeps its files in"),
                  isHeld ? 1 : 0);
    }
}

}  // namespace
}  // namespace framework
