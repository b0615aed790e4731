#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "engine/core/task.h"
#include "sdk/remote_values.h"

namespace sdk {

enum class ServiceId {
    Ads,
    App,
    Remote,
    Firebase,
    Facebook,
    GameAnalytics,
    Adjust,
    Crashlytics,
    Rating,
    Notifications
};

// In the order of ServiceId: the services' names in services.json and events.jsonl.
inline constexpr std::array<std::string_view, 10> kServiceNames{
    "ads",           "app",    "remote",      "firebase", "facebook",
    "gameanalytics", "adjust", "crashlytics", "rating",   "notifications"};

enum class ServiceMode { Normal, Slow, Failing, Silent };

inline constexpr std::array<std::string_view, 4> kServiceModeNames{"normal", "slow", "failing", "silent"};

struct ServiceCondition {
    ServiceMode mode = ServiceMode::Normal;
    // The unscaled seconds that a slow service takes over each answer.
    float delay = 3;
};

// How the local services behave in this run. It may be changed at any time.
struct LocalSetup {
    static LocalSetup& Current();

    // Reads services.json, and sets the device's reachability if it names one. A missing file changes
    // nothing; nor does a malformed one, which costs a notice.
    void Load(const std::filesystem::path& file);

    ServiceCondition& operator[](ServiceId service) { return conditions.at(static_cast<size_t>(service)); }

    std::array<ServiceCondition, kServiceNames.size()> conditions;
    // What the remote-configuration server holds.
    RemoteValues::Values remote;
};

ServiceMode ModeOf(ServiceId service);
// Neither failing nor silent.
bool IsWorking(ServiceId service);

// Done when the service would answer a request: in the next frame, after its delay, or once it is no longer
// silent. Gives false if the answer is a failure.
engine::Task<bool> AnswerFrom(ServiceId service);

}  // namespace sdk
