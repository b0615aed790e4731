#pragma once

#include <optional>

#include "engine/platform/data_file.h"
#include "sdk/backend_app.h"
#include "sdk/local/local_setup.h"
#include "sdk/remote_values.h"

namespace sdk {

// While it is failing, its dependencies are unavailable.
class LocalBackendApp : public BackendApp {
public:
    engine::Task<DependencyStatus> CheckDependencies() override;
    engine::Task<DependencyStatus> CheckAndFixDependencies() override { return CheckDependencies(); }
    bool HasDefaultApp() const override { return true; }
    engine::Task<std::optional<std::string>> GetInstallationToken(bool forceRefresh) override;
};

// Fetches the LocalSetup's remote values, and keeps the last fetch in remote_cache.json in the data folder.
// A change to those values or to the service's mode expires the cache, so that it shows at the next start.
class LocalRemoteValues : public RemoteValues, public engine::Trackable {
public:
    LocalRemoteValues();

    engine::Task<> SetDefaults(Parameters newDefaults) override;
    engine::Task<> Fetch(std::chrono::seconds cacheExpiry) override;
    engine::Task<bool> Activate() override;
    std::string GetValue(const std::string& key) const override;
    Values AllValues() const override;

private:
    struct Fetched {
        Values values;
        // Seconds since 1970.
        double time = 0;
        ServiceMode mode = ServiceMode::Normal;
    };

    bool IsCacheFresh(std::chrono::seconds expiry) const;
    void LoadCache();
    void SaveCache();

    engine::DataFile cacheFile;
    Values defaults;
    std::optional<Fetched> fetched;
    Values active;
};

}  // namespace sdk
