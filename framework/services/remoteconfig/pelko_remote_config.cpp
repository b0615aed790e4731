/*
 * Reports the user's properties to analytics, then fetches remote values, activates them and
 * writes them into the shared settings. Init drives the whole sequence and needs the pointers that
 * Construct stores. Fetch and CompleteFetch each send a started step and then a done or failed
 * one, so analytics shows how far a start got. isInitialized marks the activation and keeps
 * CompleteFetch from running its work twice.
 */
#include "framework/services/remoteconfig/pelko_remote_config.h"

#include <fmt/format.h>

#include "engine/platform/preferences.h"
#include "framework/core/common/pelko_framework_data.h"
#include "framework/core/common/pelko_log.h"
#include "framework/core/common/text.h"
#include "framework/core/settings/remote_config_extension.h"
#include "framework/services/analytics/adjust_wrapper.h"
#include "framework/services/analytics/pelko_analytics.h"
#include "sdk/backend_app.h"
#include "sdk/remote_values.h"
#include "sdk/services.h"
#include "sdk/timestamp.h"

namespace framework {
namespace {

using Overrides = PelkoFrameworkSettingsRemoteConfigExtension;

constexpr const char* kTag = "PelkoRemoteConfig";
constexpr const char* kFetchStep = "firebase_config_fetch";
constexpr const char* kActivateStep = "firebase_config_activate";
constexpr const char* kSetStep = "firebase_config_set";
constexpr float kFetchTimeLimit = 8;

sdk::RemoteValues& Sdk() {
    return sdk::Service<sdk::RemoteValues>();
}

void StoreFirstOpenTime() {
    engine::Preferences::SetString(kFirstOpenTimeKey, std::to_string(sdk::SecondsSince1970()));
}

}  // namespace

void PelkoRemoteConfig::Construct(PelkoFrameworkSettings& frameworkSettings, PelkoAnalytics& pelkoAnalytics) {
    settings = &frameworkSettings;
    analytics = &pelkoAnalytics;
}

engine::Task<> PelkoRemoteConfig::Init() {
    // This has to precede SetUserProperties, which reads the stored time back through
    // FirstOpenTime.
    if (PelkoFrameworkData::IsNewUser()) StoreFirstOpenTime();
    SetUserProperties();

    const sdk::DependencyStatus status = co_await sdk::Service<sdk::BackendApp>().CheckDependencies();
    // Without the backend, Init ends quietly: the settings keep their values and isFetched stays
    // false. The user properties have been sent by then.
    if (status != sdk::DependencyStatus::Available) co_return;

    // The defaults are taken from the settings before CompleteFetch overwrites those settings.
    co_await Sdk().SetDefaults(Overrides::GetConfigValues(*settings));
    try {
        co_await engine::WithTimeLimit(Fetch(), kFetchTimeLimit, engine::Clock::Game);
    } catch (const engine::TimeoutError&) {
        // The fetch runs on, and what it brings is there for the next start.
    }
    co_await CompleteFetch();
}

void PelkoRemoteConfig::SetUserProperties() {
    SetUserProperty("isNewUser", PelkoFrameworkData::IsNewUser() ? "1" : "0");
    SetUserProperty("dev_mode", sdk::ToText(GetDevMode()));
    SetUserProperty("custom_first_open_time", FirstOpenTime());
    SetUserProperty("device_ram", std::to_string(engine::Device::SystemMemoryMegabytes()));
    SetUserProperty("adjust_device_id", AdjustWrapper::GetAdjustDeviceId());
    SetUserProperty("idfa", AdjustWrapper::GetIDFA());
    SetUserProperty("idfv", GetIDFV());
    analytics->CheckInternetStatus();
}

// After a timeout the closing step can still arrive later, when CompleteFetch has already sent
// steps of its own. Steps of the two phases may therefore interleave in analytics.
engine::Task<> PelkoRemoteConfig::Fetch() {
    analytics->TrackLogProgress(kFetchStep, kStepStarted);
    try {
        co_await Sdk().Fetch(std::chrono::hours(GetCacheHours()));
    } catch (const sdk::BackendError& error) {
        ReportFailure(kFetchStep, "Fetch", error);
        throw;
    }
    analytics->TrackLogProgress(kFetchStep, kStepDone);
}

engine::Task<> PelkoRemoteConfig::CompleteFetch() {
    if (isInitialized) {
        PelkoLog::Log(kTag, "Completed by Fetch but Game is already started!");
        co_return;
    }

    analytics->TrackLogProgress(kActivateStep, kStepStarted);
    try {
        co_await Sdk().Activate();
    } catch (const std::exception& error) {
        ReportFailure(kActivateStep, "Activate", error);
        throw;
    }
    analytics->TrackLogProgress(kActivateStep, kStepDone);
    // Set between activation and the writing of the settings. If the writing throws, isFetched
    // still returns true, and another call of CompleteFetch would return early without trying
    // again.
    isInitialized = true;

    analytics->TrackLogProgress(kSetStep, kStepStarted);
    try {
        Overrides::SetConfigValuesFirebase(*settings, /*force=*/true);
    } catch (const std::exception& error) {
        ReportFailure(kSetStep, "Set", error);
        throw;
    }
    analytics->TrackLogProgress(kSetStep, kStepDone);
    PelkoLog::Log(kTag, "Fetch Completed");
}

// The crash record gets the FullText of the error under the name of the action, while the log gets
// its what() alone. The callers rethrow afterwards, so reporting does not swallow the failure.
void PelkoRemoteConfig::ReportFailure(const std::string& step, const std::string& action,
                                      const std::exception& error) {
    analytics->TrackLogProgress(step, kStepFailed);
    analytics->TrackCrash(
        std::runtime_error(fmt::format("Firebase Remote Config {} Exception: {}", action, FullText(error))));
    PelkoLog::Log(kTag, error.what());
}

std::vector<ConfigDetails> PelkoRemoteConfig::GetABList() const {
    std::vector<ConfigDetails> tests;
    for (const auto& [key, value] : Sdk().AllValues()) {
        // An empty value means that the user is in no group of that test, so it is left out.
        if (Contains(key, "ABTestKey") && !value.empty()) tests.push_back({key, value});
    }
    return tests;
}

std::string PelkoRemoteConfig::GetABKeyValue(const std::string& key) const {
    return Sdk().GetValue(key);
}

void PelkoRemoteConfig::SetUserProperty(const std::string& name, const std::optional<std::string>& value) {
    analytics->SetUserProperty(name, value);
}

// Gives "0" when no time was stored, as for a user who was not new when Init ran and has no
// earlier entry.
std::string PelkoRemoteConfig::FirstOpenTime() {
    return engine::Preferences::GetString(kFirstOpenTimeKey, "0");
}

std::string PelkoRemoteConfig::GetIDFV() {
    const std::string& id = engine::Device::Info().uniqueId;
    // An empty id is reported as the text "null", so the property has a visible value.
    return id.empty() ? "null" : id;
}

}  // namespace framework
