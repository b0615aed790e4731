#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "engine/inject/tickable.h"
#include "framework/core/common/level_kinds.h"
#include "sdk/parameters.h"

namespace framework {

class DayIndexTracker;
class IAppTrackingService;
class PelkoFrameworkSettings;

// The statuses of TrackLogProgress.
inline constexpr int kStepStarted = 0;
inline constexpr int kStepDone = 1;
inline constexpr int kStepFailed = 2;

// How long a level that has started has been played.
struct CustomDuration {
    int levelIndex = 0;
    std::string levelId;
    float duration = 0;

    bool operator==(const CustomDuration& other) const {
        return levelIndex == other.levelIndex && levelId == other.levelId;
    }
};

// The one front for analytics: it fans each event out to the services' wrappers and measures play time.
// Extra parameters that repeat one of an event's own keys throw std::invalid_argument.
class PelkoAnalytics : public engine::Tickable {
public:
    PelkoAnalytics(const PelkoFrameworkSettings& settings, DayIndexTracker& dayIndexTracker,
                   IAppTrackingService& appTracking);

    void Tick() override;
    virtual void Init(bool consent, bool isAdvertiserTrackingEnabled);
    // Starts the attribution service.
    void InitMMP();
    std::string GetAdjustId() const;

    virtual void SetLevelId(int levelIndex, const std::string& levelId);
    virtual void OnGameStarted(int levelIndex, const std::string& levelId, StartType startType,
                               sdk::Parameters extraParams = {});
    virtual void OnGamePlayed(int levelIndex, const std::string& levelId, EndType endType,
                              sdk::Parameters extraParams = {});

    virtual void TrackCrash(const std::exception& exception);
    virtual void SetCurrentScene(const std::string& scene);
    virtual void TrackEvent(const std::string& eventName, const sdk::Parameters& parameter = {});
    virtual void TrackLogProgress(const std::string& progress, int status);
    virtual void SetUserProperty(const std::string& property, const std::optional<std::string>& value);
    // Sets the user property "internet_status" when it has changed.
    void CheckInternetStatus();
    virtual void SetConsent(bool consent);
    // Play time stands still while the game is paused or an ad is up.
    virtual void OnApplicationPaused(bool paused);

    virtual void OnMaxImpressionTracked(double revenue, const std::string& networkName,
                                        const std::string& adUnitId, const std::string& adType,
                                        const std::string& placement, const std::string& placementName,
                                        const sdk::Parameters& extras);
    virtual void OnIronsourceImpressionTracked(double revenue, const std::string& networkName,
                                               const std::string& adUnit, const std::string& placement,
                                               const std::string& placementName,
                                               const sdk::Parameters& extras);
    virtual void OnBeaconImpressionTracked(double revenue, const std::string& networkName,
                                           const std::string& adUnit, const std::string& placement,
                                           const std::string& placementName, const sdk::Parameters& extras);
    virtual void OnRewardedShown(const std::string& placement, const sdk::Parameters& extras = {});
    // The ad objects report these three, but no event is made of them.
    virtual void OnBannerRefresh() {}
    virtual void OnInterstitialShown(const std::string& /*placement*/) {}
    virtual void OnRewardedComplete(const std::string& /*placement*/) {}

    virtual void ABTestStart(const std::string& key, const sdk::Value& value);
    virtual void ABTestFinish(const std::string& key, const sdk::Value& value);

private:
    // Removes the newest record of that level and gives its seconds, or 0 when there is none.
    float CloseDuration(int levelIndex, const std::string& levelId);
    void TrackImpression(const std::string& adType, double revenue, const std::string& networkName,
                         const std::string& placementName, const sdk::Parameters& extras);

    const PelkoFrameworkSettings& settings;
    DayIndexTracker& dayIndexTracker;
    std::vector<CustomDuration> durations;
    bool canCount = false;
    std::string lastInternetStatus;
};

}  // namespace framework
