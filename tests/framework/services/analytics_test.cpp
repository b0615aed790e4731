/*
 * Checks what reaches the analytics services when levels start and end, days pass, consent changes
 * or the input is odd. The tests call the framework's public methods and then read the recorded
 * events back per service. Several of them start the framework again in the same data folder,
 * since stored values such as the first opening decide what a later run sends.
 */
#include <algorithm>

#include "engine/platform/preferences.h"
#include "framework/services/analytics/pelko_analytics.h"
#include "tests/framework/framework_test.h"

namespace framework {
namespace {

using namespace testing;
using sdk::ServiceId;
using Analytics = FrameworkTest;

MATCHER_P(IsAbout, seconds, "") {
    // The parameter arrives as text. The tolerance takes in the few frames that a tap needs.
    return std::abs(std::stof(arg) - seconds) < 0.1f;
}

TEST_F(Analytics, PlayTimeCountsAfterTheFirstSceneHasGoneButNotWhilePausedOrBehindAnAd) {
    Start();
    engine::Scenes::Unload(kFirstScene);
    PelkoFramework::OnGameStarted(3, "Maze", StartType::First);
    Wait(4);
    engine::Application::SetPaused(true);
    Wait(60);
    engine::Application::SetPaused(false);
    PelkoFramework::ForceToShowInterstitial();
    Wait(3);
    ASSERT_TRUE(Tap("AdClose"));
    PelkoFramework::OnGameStarted(3, "Maze", StartType::Retry);
    Wait(6);

    // Each end closes the newest record of its level.
    for (const EndType end : {EndType::Quit, EndType::Skip, EndType::Fail})
        PelkoFramework::OnGamePlayed(3, "Maze", end);
    // Quit closes the retry, which ran for 6 seconds. Skip closes the first start: 4 + 6 = 10,
    // without the 60 paused seconds and the time behind the ad. Fail finds no record left and
    // reports 0, but is sent all the same.
    EXPECT_THAT(Sent("custom_level_end", "level_duration"), ElementsAre(IsAbout(6), IsAbout(10), IsAbout(0)));
    EXPECT_THAT(Sent("custom_level_start", "level_status"), ElementsAre("First", "Retry"));
    // The service is told of fewer outcomes: Quit becomes "Fail" and Skip becomes "Complete".
    EXPECT_THAT(Sent("progression", "status", ServiceId::GameAnalytics),
                ElementsAre("Start", "Start", "Fail", "Complete", "Fail"));
    EXPECT_THAT(Sent("progression", "progression", ServiceId::GameAnalytics), Each("Maze_3"));
}

TEST_F(Analytics, EveryStartOfAMilestoneLevelIsReportedAndCrashReportsNameTheLevel) {
    Start();
    for (const int level : {5, 5, 6}) PelkoFramework::OnGameStarted(level, "Maze", StartType::First);
    EXPECT_THAT(Sent("event", "eventToken", ServiceId::Adjust),
                ElementsAre("made-up-level-5-android", "made-up-level-5-android"));
    // Two starts of level 5, each sent to three services. Level 6 is no milestone.
    EXPECT_EQ(std::ranges::count(events, "reach_level_5", &sdk::LoggedEvent::name), 2 * 3);

    PelkoFramework::TrackCrash(std::runtime_error("Test"));
    EXPECT_THAT(Sent("non_fatal", "key.levelNumber", ServiceId::Crashlytics), ElementsAre("6"));
}

TEST_F(Analytics, AReachDayEventIsSentOnceAndOnlyOnItsDay) {
    const auto eventsOfStartAfter = [this](int hours) {
        Prepare();
        // The date has to change after Prepare, which brings the calendar back, and before Launch,
        // which decides on the event. So the hours count from the first start and do not add up:
        // 31 is still day 1, 4 * 24 + 1 is day 4.
        engine::Calendar::Set(engine::Calendar::Now() + std::chrono::hours(hours));
        Launch();
        return Sent("event", "eventToken", ServiceId::Adjust);
    };
    EXPECT_THAT(eventsOfStartAfter(0), IsEmpty());
    EXPECT_THAT(eventsOfStartAfter(30), ElementsAre("made-up-day-1-android"));
    EXPECT_THAT(eventsOfStartAfter(31), IsEmpty());
    EXPECT_THAT(eventsOfStartAfter(4 * 24 + 1), IsEmpty()) << "day 3 was missed for good";
    EXPECT_THAT(eventsOfStartAfter(7 * 24 + 1), ElementsAre("made-up-day-7-android"));

    // The smallest 64-bit number, one too large for 64 bits and a word. A start must survive each
    // of them and send nothing, though 73 hours would otherwise make it day 3.
    for (const char* stored : {"-9223372036854775808", "99999999999999999999", "soon"}) {
        engine::Preferences::SetString("PelkoGames.Framework.Config.FirstOpenTime", stored);
        EXPECT_THAT(eventsOfStartAfter(3 * 24 + 1), IsEmpty());
    }
}

TEST_F(Analytics, AServiceThatStartsLateGetsItsQueueAndNoneGetsEventsWithoutConsent) {
    Start(R"({"services": {"facebook": "silent"}})");
    Wait(10);
    EXPECT_THAT(Steps(ServiceId::Facebook), IsEmpty());
    // The service answers from now on. What was queued for it must arrive completely and in order,
    // so its steps equal those of a service that ran from the beginning.
    sdk::LocalSetup::Current()[ServiceId::Facebook] = {};
    Wait(1);
    EXPECT_EQ(Steps(ServiceId::Facebook), Steps(ServiceId::GameAnalytics));

    Host().AnalyticsService().SetConsent(false);
    // Cleared after the change of consent, so that anything the change itself sends does not
    // count.
    events.clear();
    PelkoFramework::OnGameStarted(1, "Maze", StartType::First);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Analytics, OddEventsAreSentAnywayAndReachabilityOnlyWhenItChanges) {
    Start();
    engine::Device::Info().reachability = engine::Reachability::NotReachable;
    PelkoFramework::TrackEvent("", {{"empty", ""}});
    PelkoFramework::TrackEvent("another");
    PelkoFramework::SetUserProperty("missing", std::nullopt);
    // The errors are a complaint and not a refusal: the nameless event and the missing property
    // are still sent.
    EXPECT_EQ(log.TakeErrors("can not be null or empty!"), 2);
    EXPECT_THAT(Sent("", "empty"), SizeIs(1));
    // Two events were tracked after the network went, but the new status is sent once.
    EXPECT_THAT(Sent("user_property", "internet_status"),
                ElementsAre("ReachableViaLocalAreaNetwork", "NotReachable"));
    EXPECT_EQ(UserProperty("missing"), "null");
}

}  // namespace
}  // namespace framework
