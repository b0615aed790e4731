#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "framework/core/settings/settings_values.h"

namespace framework {

class PelkoAnalytics;
class PelkoFrameworkSettings;

// Fetches the remote configuration, once for each start, and writes it into the run's settings.
class PelkoRemoteConfig : public engine::Trackable {
public:
    void Construct(PelkoFrameworkSettings& frameworkSettings, PelkoAnalytics& pelkoAnalytics);

    // After 8 s without an answer it applies what the service has. A failure is reported, and then rethrown.
    engine::Task<> Init();
    // Whether values have been activated.
    bool isFetched() const { return isInitialized; }

    // The running A/B tests: the values whose key contains "ABTestKey" and that are not empty.
    std::vector<ConfigDetails> GetABList() const;
    std::string GetABKeyValue(const std::string& key) const;

    void SetUserProperty(const std::string& name, const std::optional<std::string>& value);
    static std::string FirstOpenTime();
    static std::string GetIDFV();
    static bool GetDevMode() { return false; }
    static int GetCacheHours() { return 3; }

private:
    void SetUserProperties();
    engine::Task<> Fetch();
    engine::Task<> CompleteFetch();
    void ReportFailure(const std::string& step, const std::string& action, const std::exception& error);

    PelkoFrameworkSettings* settings = nullptr;
    PelkoAnalytics* analytics = nullptr;
    bool isInitialized = false;
};

}  // namespace framework
