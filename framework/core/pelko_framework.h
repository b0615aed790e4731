#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "framework/core/common/level_kinds.h"
#include "framework/core/startup/pelko_framework_handler.h"
#include "sdk/parameters.h"

namespace framework {

// The one interface between the game and the framework. Use it once frameworkHandler->IsInitialized():
// without a host, all that needs one throws, but for IsReady and ReadyToShowRating. If start-up failed
// before the ad service was installed, the ad members answer false and complete with false.
class PelkoFramework {
public:
    // May be called long after the request: wrap it in engine::Owned, or pass an event's Snapshot.
    using Completion = std::function<void(bool)>;

    PelkoFramework() = delete;

    static inline engine::Ref<PelkoFrameworkHandler> frameworkHandler;

    // Called once by the host: from then on the services' events are passed on.
    static void Init();
    static bool IsReady();
    static const PelkoFrameworkSettings& Settings();

    // Also raised while a full-screen ad is up.
    static engine::Event<bool>& OnApplicationPaused();
    static engine::Event<>& OnRewardedShown();
    static engine::Event<>& OnInterstitialShown();
    static engine::Event<bool>& OnRewardedAvailabilityChanged();
    static engine::Event<bool>& OnInterstitialAvailabilityChanged();
    // Also raised by HideBanner.
    static engine::Event<>& OnBannerFailed();
    // Carries the banner's height in pixels.
    static engine::Event<float>& OnBannerLoaded();

    // Levels.
    static void OnGameStarted(int levelIndex, const std::string& levelId, StartType startType,
                              const sdk::Parameters& extraParams = {});
    static void OnGamePlayed(int levelIndex, const std::string& levelId, EndType endType,
                             const sdk::Parameters& extraParams = {}, bool canShowAd = true);

    // Full-screen ads. A request that is refused completes with false before it returns.
    static bool HasRewardedVideo();
    static bool HasInterstitial();
    static void ShowInterstitial(const std::string& placement = "", Completion onComplete = {},
                                 std::function<void()> onStart = {}, bool shouldCheckRating = true,
                                 const sdk::Parameters& extras = {});
    static void ForceToShowInterstitial(Completion onComplete = {});
    // Completes with whether the video was watched to its reward.
    static void ShowRewardedVideo(const std::string& placement, Completion onComplete,
                                  const sdk::Parameters& extras = {});
    static int GetSecondsSinceLastAd();
    static void IncreaseInterstitialCounter();
    static void ShowMediationDebugger();
    static void DestroyAds();

    // For testers: requests succeed without an ad.
    static bool IsRewardedSkipped();
    static void SetRewardedSkipped(bool isSkipped);
    static bool IsInterstitialSkipped();
    static void SetInterstitialSkipped(bool isSkipped);

    // The banner.
    static void ShowBanner();
    static void HideBanner();
    static void StartAutoRefresh();
    static void StopAutoRefresh();
    static bool IsBannerLoaded();
    static float BannerHeight();

    // Analytics.
    static void SetUserProperty(const std::string& key, const std::optional<std::string>& value);
    static void TrackLogProgress(const std::string& progress, int status);
    static void TrackCrash(const std::exception& exception);
    static void TrackEvent(const std::string& eventName, const sdk::Parameters& parameters = {});
    static void SetCurrentScene(const std::string& scene);
    static void SetCurrentLevelDetails(int levelIndex, const std::string& levelId);
    static std::string GetAdjustId();
    static engine::Task<std::optional<std::string>> GetFirebaseInstanceId();

    // Notifications. Sending gives the notification's id, or none before the service has started.
    static std::optional<int> SendNotification(const std::string& title, const std::string& body,
                                               engine::Calendar::Instant deliveryTime,
                                               const std::string& subTitle = "",
                                               std::optional<int> badgeNumber = {}, bool reschedule = false,
                                               const std::string& smallIcon = "",
                                               const std::string& largeIcon = "");
    // Cancels that one notification.
    static void CancelAllNotification(int notificationId);
    static void CancelAllNotifications();
    static engine::Task<bool> RequestAuthorization();

    // Rating. Every call counts as an occasion; the answer is whether the dialog opened.
    static bool ReadyToShowRating(bool isPlayerHappy);
    static void ForceShowRating();

    // The device.
    static bool IsAlternateIconSupported() { return false; }
    static std::string GetCurrentAlternateIcon() { return ""; }
    static std::optional<std::vector<std::string>> GetAvailableAlternateIcons() { return std::nullopt; }
    static void SetAlternateIcon(const std::string& iconName);
    static bool HasInternetReachability();

private:
    static constexpr const char* TAG = "PelkoFramework";
};

}  // namespace framework
