#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/pelko_framework.h"
#include "framework/core/settings/pelko_framework_settings.h"
#include "sdk/local/event_log.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

// The real framework on the local services, with a data folder that survives restarts.
class FrameworkTest : public testing::Test, public engine::Trackable {
protected:
    static constexpr const char* kFirstScene = "PelkoMainScene";

    // Begins a new run, in which nothing is loaded yet.
    void Prepare();
    // Applies a JSON merge patch to this run's settings asset.
    void PatchSettings(const std::string& patch);
    // Loads the first scene and runs until the framework is ready; gives the seconds that took.
    float Launch(const std::string& sceneName = kFirstScene);
    // Both, with that services.json, and then time for the ads to load.
    void Start(const std::string& services = "{}");

    void Wait(float seconds);
    // Taps the control of that name with a finger. False if it cannot be pressed now.
    bool Tap(const std::string& name);

    // One parameter of each of this run's events of that name.
    std::vector<std::string> Sent(const std::string& name, const std::string& parameter,
                                  sdk::ServiceId service = sdk::ServiceId::Firebase) const;
    // Such as "ads_service_init:0".
    std::vector<std::string> Steps(sdk::ServiceId service = sdk::ServiceId::GameAnalytics) const;
    std::vector<std::string> CrashReports() const;
    std::optional<std::string> UserProperty(const std::string& name) const;

    static framework::PelkoFrameworkHandler& Host() { return *framework::PelkoFramework::frameworkHandler; }

    LogWatch log;
    TemporaryFolder folder;
    std::vector<sdk::LoggedEvent> events;
    std::vector<float> progress;
    std::vector<std::string> openedUrls;
    std::unique_ptr<engine::Application> app;
};
