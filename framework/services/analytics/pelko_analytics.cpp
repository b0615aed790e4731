/*
 * Turns game happenings such as level starts, level ends, ad impressions and tests into named
 * events and spreads them over the analytics wrappers. Most of them go through TrackEvent, which
 * checks and logs the event and hands it to SendToAll; attribution gets its revenue and tokens by
 * separate calls. Level times are kept in durations: OnGameStarted opens a record, Tick adds to it
 * while canCount is set, and OnGamePlayed closes it.
 */
#include "framework/services/analytics/pelko_analytics.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/time.h"
#include "framework/core/common/pelko_log.h"
#include "framework/core/settings/pelko_framework_settings.h"
#include "framework/services/analytics/adjust_wrapper.h"
#include "framework/services/analytics/day_index_tracker.h"
#include "framework/services/analytics/facebook_wrapper.h"
#include "framework/services/analytics/firebase_analytics_wrapper.h"
#include "framework/services/analytics/firebase_crashlytics_wrapper.h"
#include "framework/services/analytics/game_analytics_wrapper.h"

namespace framework {
namespace {

constexpr const char* kTag = "PelkoAnalytics";

// Level 7 with the id "forest" gives "forest_7". Start and end must build the same name, or the
// service could not pair them.
std::string ProgressionName(int levelIndex, const std::string& levelId) {
    return fmt::format("{}_{}", levelId, levelIndex);
}

// A skipped level counts as completed and one that was quit counts as failed. The exact end type
// still goes out as "level_status".
sdk::ProgressionStatus ProgressionStatusOf(EndType endType) {
    switch (endType) {
        case EndType::Success:
        case EndType::Skip: return sdk::ProgressionStatus::Complete;
        case EndType::Fail:
        case EndType::Quit: return sdk::ProgressionStatus::Fail;
    }
    // Reached only by a value outside the four end types.
    return sdk::ProgressionStatus::Undefined;
}

// The design value reaches GameAnalytics alone. Each wrapper applies its own gate: the first two
// can queue an early event, while Firebase drops it. Attribution is not among them, since it takes
// tokens and not names.
void SendToAll(const std::string& eventName, std::optional<float> designValue,
               const sdk::Parameters& parameters) {
    FacebookWrapper::LogAppEvent(eventName, std::nullopt, parameters);
    GameAnalyticsWrapper::TrackDesignEvent(eventName, designValue, parameters);
    FirebaseAnalyticsWrapper::LogAppEvent(eventName, parameters);
}

}  // namespace

PelkoAnalytics::PelkoAnalytics(const PelkoFrameworkSettings& settings, DayIndexTracker& dayIndexTracker,
                               IAppTrackingService&)
    : settings(settings), dayIndexTracker(dayIndexTracker) {}

void PelkoAnalytics::Tick() {
    if (!canCount) return;
    // Every open level gains the frame's time, not only the newest one.
    for (CustomDuration& record : durations) record.duration += engine::Time::Delta();
}

void PelkoAnalytics::Init(bool consent, bool isAdvertiserTrackingEnabled) {
    // Neither task is awaited, so the events below may be tracked before Facebook is up and then
    // wait in its queue.
    FacebookWrapper::Init(consent, isAdvertiserTrackingEnabled);
    GameAnalyticsWrapper::Init(consent, isAdvertiserTrackingEnabled);
    for (const ReachDayEvent& event : dayIndexTracker.Initialize()) {
        // Each due event goes out twice: by name to the analytics services and by its token to
        // attribution. Initialize has already marked it as sent, so it is not handed out again.
        TrackEvent(fmt::format("reach_day_{}", event.DayIndex()));
        AdjustWrapper::TrackEvent(event.EventId().Text());
    }
    // The value is the text "null" while the attribution service does not know the id.
    SetUserProperty("adjust_device_id", AdjustWrapper::GetAdjustDeviceId());
    canCount = true;
}

void PelkoAnalytics::InitMMP() {
    // Kept apart from Init, which does not start the attribution service itself.
    AdjustWrapper::Init();
}

std::string PelkoAnalytics::GetAdjustId() const {
    return AdjustWrapper::GetAdjustDeviceId();
}

void PelkoAnalytics::SetLevelId(int levelIndex, const std::string& levelId) {
    FirebaseCrashlyticsWrapper::SetLevelIdKey(levelId);
    FirebaseCrashlyticsWrapper::SetLevelKey(std::to_string(levelIndex));
}

void PelkoAnalytics::OnGameStarted(int levelIndex, const std::string& levelId, StartType startType,
                                   sdk::Parameters extraParams) {
    // Set first, so that a crash reported from here on carries the new level.
    SetLevelId(levelIndex, levelId);
    // The loop does not stop at a match, so several entries for one level are all sent. Nothing
    // marks them as sent, so a new start of the level reports them again.
    for (const ReachLevelEvent& event : settings.AdjustKeys.ReachLevelEvents) {
        if (event.LevelIndex() != levelIndex) continue;
        TrackEvent(fmt::format("reach_level_{}", levelIndex));
        AdjustWrapper::TrackEvent(event.EventId().Text());
    }
    // A level started again without an end gets a second record beside the first.
    durations.push_back({levelIndex, levelId});

    extraParams.Add(
        {{"level_index", levelIndex}, {"level_id", levelId}, {"level_status", ToText(startType)}});
    GameAnalyticsWrapper::TrackProgressEvent(sdk::ProgressionStatus::Start,
                                             ProgressionName(levelIndex, levelId), std::nullopt, extraParams);
    TrackEvent("custom_level_start", extraParams);
}

void PelkoAnalytics::OnGamePlayed(int levelIndex, const std::string& levelId, EndType endType,
                                  sdk::Parameters extraParams) {
    extraParams.Add({{"level_index", levelIndex},
                     {"level_id", levelId},
                     {"level_duration", CloseDuration(levelIndex, levelId)},
                     {"level_status", ToText(endType)}});
    GameAnalyticsWrapper::TrackProgressEvent(ProgressionStatusOf(endType),
                                             ProgressionName(levelIndex, levelId), std::nullopt, extraParams);
    TrackEvent("custom_level_end", extraParams);
}

// Searches from the back, so the latest start of the level is the one that is closed. Gives 0 when
// no start is on record.
float PelkoAnalytics::CloseDuration(int levelIndex, const std::string& levelId) {
    const auto newest = std::find(durations.rbegin(), durations.rend(), CustomDuration{levelIndex, levelId});
    if (newest == durations.rend()) return 0;
    // Copied before the erase, which destroys the record.
    const float seconds = newest->duration;
    // A reverse iterator's base lies one element further on, hence the step. In a list of three
    // with the match at index 2, base() is the end, and std::next(newest).base() points to index
    // 2.
    durations.erase(std::next(newest).base());
    return seconds;
}

void PelkoAnalytics::TrackCrash(const std::exception& exception) {
    FirebaseCrashlyticsWrapper::LogException(exception);
}

void PelkoAnalytics::SetCurrentScene(const std::string& scene) {
    FirebaseAnalyticsWrapper::SetSceneView(scene);
}

void PelkoAnalytics::TrackEvent(const std::string& eventName, const sdk::Parameters& parameter) {
    // An empty name, key or value is only reported as an error; the event is still sent.
    if (eventName.empty()) PelkoLog::LogE(kTag, "Event name can not be null or empty!");
    std::string line = "Tracking Regular Event : " + eventName;
    for (const auto& [key, value] : parameter) {
        const std::string text = sdk::ToText(value);
        if (key.empty() || text.empty()) PelkoLog::LogE(kTag, "Event parameters can not be null or empty!");
        line += fmt::format("  ***** {} : {}", key, text);
    }
    // Comes before the sending, so that a changed connection is set as a user property ahead of
    // the event. It uses SetUserProperty and not TrackEvent, which would call it again without
    // end.
    CheckInternetStatus();
    SendToAll(eventName, std::nullopt, parameter);
    PelkoLog::Log(kTag, line);
}

void PelkoAnalytics::TrackLogProgress(const std::string& progress, int status) {
    // Bypasses TrackEvent, so there is no connection check and no log line. A status of 3 goes out
    // as the design value 3.0 and also as a parameter.
    SendToAll("log_progress", static_cast<float>(status),
              {{"progress_name", progress}, {"progress_status", status}});
}

void PelkoAnalytics::SetUserProperty(const std::string& property, const std::optional<std::string>& value) {
    // A missing value is sent as the text "null", the same text that AdjustWrapper uses for an
    // unknown id.
    const std::string text = value.value_or("null");
    FirebaseAnalyticsWrapper::SetUserProperty(property, text);
    FirebaseCrashlyticsWrapper::SetCustomKey(property, text);
    PelkoLog::Log(kTag, fmt::format("Setting User Property : {}  *****  {}", property, text));
}

void PelkoAnalytics::CheckInternetStatus() {
    const std::string status(engine::ToString(engine::Device::Info().reachability));
    // TrackEvent asks on every event, so without this the property would be set again each time.
    if (status == lastInternetStatus) return;
    SetUserProperty("internet_status", status);
    lastInternetStatus = status;
}

void PelkoAnalytics::SetConsent(bool consent) {
    // Covers the three analytics services; attribution is not told, and neither is the crash
    // reporter.
    FacebookWrapper::SetConsent(consent);
    GameAnalyticsWrapper::SetConsent(consent);
    FirebaseAnalyticsWrapper::SetConsent(consent);
}

void PelkoAnalytics::OnApplicationPaused(bool paused) {
    // Time spent in the background is thus not counted into the level durations.
    canCount = !paused;
}

void PelkoAnalytics::OnMaxImpressionTracked(double revenue, const std::string& networkName,
                                            const std::string& adUnitId, const std::string& adType,
                                            const std::string& /*placement*/,
                                            const std::string& placementName, const sdk::Parameters& extras) {
    // The amount goes to attribution as revenue and then to the analytics services as an event.
    // Only here does the ad type come separately from the ad unit; the other two handlers give the
    // ad unit as the type.
    AdjustWrapper::TrackMaxAdRevenue(revenue, networkName, adUnitId, placementName);
    TrackImpression(adType, revenue, networkName, placementName, extras);
}

void PelkoAnalytics::OnIronsourceImpressionTracked(double revenue, const std::string& networkName,
                                                   const std::string& adUnit,
                                                   const std::string& /*placement*/,
                                                   const std::string& placementName,
                                                   const sdk::Parameters& extras) {
    AdjustWrapper::TrackIronsourceAdRevenue(revenue, networkName, adUnit, placementName);
    TrackImpression(adUnit, revenue, networkName, placementName, extras);
}

void PelkoAnalytics::OnBeaconImpressionTracked(double revenue, const std::string& networkName,
                                               const std::string& adUnit, const std::string& /*placement*/,
                                               const std::string& placementName,
                                               const sdk::Parameters& extras) {
    AdjustWrapper::TrackBeaconAdRevenue(revenue, networkName, adUnit, placementName);
    TrackImpression(adUnit, revenue, networkName, placementName, extras);
}

void PelkoAnalytics::TrackImpression(const std::string& adType, double revenue,
                                     const std::string& networkName, const std::string& placementName,
                                     const sdk::Parameters& extras) {
    sdk::Parameters parameters{{"ad_type", adType},
                               {"revenue", revenue},
                               {"networkName", networkName},
                               {"placement", placementName}};
    parameters.Add(extras);
    // The revenue is an ordinary parameter here, not a design value or a Facebook sum, because
    // TrackEvent passes none.
    TrackEvent("custom_ad_impression", parameters);
}

void PelkoAnalytics::OnRewardedShown(const std::string& placement, const sdk::Parameters& extras) {
    sdk::Parameters parameters{{"placement", placement}};
    parameters.Add(extras);
    TrackEvent("rewarded_trigger", parameters);
}

void PelkoAnalytics::ABTestStart(const std::string& key, const sdk::Value& value) {
    PelkoLog::Log(kTag, fmt::format("User Has AB Test Started: Key:{}  Value: {}", key, sdk::ToText(value)));
    // The value keeps its type in the parameters and becomes text only for the log and where a
    // wrapper converts it.
    TrackEvent("ABTestStart", {{"key", key}, {"value", value}});
}

void PelkoAnalytics::ABTestFinish(const std::string& key, const sdk::Value& value) {
    PelkoLog::Log(kTag, fmt::format("User Has AB Test Finished: Key:{}  Value: {}", key, sdk::ToText(value)));
    TrackEvent("ABTestFinish", {{"key", key}, {"value", value}});
}

}  // namespace framework
