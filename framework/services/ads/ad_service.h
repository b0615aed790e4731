#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "framework/services/ads/interstitial_ad_display_conditions.h"
#include "sdk/parameters.h"

namespace framework {

class BannerAd;
class PelkoAnalytics;
class PelkoInterstitialAd;
class RatingService;
class RewardedVideoAd;
struct AdUnitDetails;

// The one door to advertising. It paces interstitials and drives the three ad objects, but knows no ad
// network: an adapter derives from it. A request that is refused completes with false before it returns.
class AdService : public engine::Trackable {
public:
    using Completion = std::function<void(bool)>;

    // The rating service and each ad object may be null.
    AdService(const PelkoFrameworkSettings& settings, framework::PelkoAnalytics& analytics,
              framework::RatingService* rating, const AdUnitDetails& adUnits, BannerAd* banner,
              PelkoInterstitialAd* interstitial, RewardedVideoAd* rewardedVideo);
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    virtual std::string TAG() const = 0;
    // Done once the SDK has started, which may be never.
    virtual engine::Task<> Init(engine::Ref<engine::Object> handlerTransform) = 0;
    virtual bool ShouldShowConsent() const = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void ShowMediationDebugger() {}

    virtual void OnBannerLoad(float bannerHeight);
    virtual void OnBannerFail();
    virtual void InitializeBanner();
    virtual void ShowBanner();
    virtual void HideBanner();
    virtual void StartAutoRefresh();
    virtual void StopAutoRefresh();
    virtual bool IsBannerShowing() const { return bannerShown; }

    // With the rating check, the rating prompt is consulted too: as happy only if no interstitial starts.
    virtual void ShowInterstitial(const std::string& placement, Completion onComplete,
                                  std::function<void()> onStart, bool shouldCheckRating,
                                  const sdk::Parameters& extras);
    // Neither this nor a rewarded video heeds the pacing or the ads switch.
    virtual void ForceToShowInterstitial(Completion onComplete);
    virtual void ShowRewarded(const std::string& placement, Completion onComplete,
                              const sdk::Parameters& extras);
    virtual bool HasInterstitial() const;
    virtual bool HasRewardedVideo() const;
    // The largest int before the first ad.
    virtual int GetSecondsSinceLastAd() const;

    virtual void OnApplicationPaused(bool /*paused*/) {}
    void OnGameStarted() {}
    void IncreaseInterstitialCounter() { interstitialAdDisplayConditions.IncreaseInterstitialCounter(); }
    void DestroyAds();

    // The text "null" for a format that has no ad here. Despite the name, the placement stays set.
    std::string GetCurrentPlacementNameAndClear(const std::string& adFormat) const;
    sdk::Parameters GetExtraImpressionParams(const std::string& adFormat) const;

    // True when the ad is displayed, false when it is gone.
    engine::Event<bool> OnInterstitialShown;
    engine::Event<bool> OnRewardedShown;
    engine::Event<bool> OnRewardedAvailabilityChanged;
    engine::Event<bool> OnInterstitialAvailabilityChanged;
    engine::Event<float> OnBannerLoaded;
    engine::Event<> OnBannerFailed;
    bool IsBannerLoaded = false;
    float BannerHeight = 0;

protected:
    virtual void OnInitialized() = 0;
    // Starts loading the ads.
    virtual engine::Task<> GameReadyToStart() = 0;
    void DebugLog(const std::string& message) const;

    const PelkoFrameworkSettings& Settings;
    framework::PelkoAnalytics& PelkoAnalytics;
    framework::RatingService* const RatingService;
    const AdUnitDetails& adUnitDetails;
    BannerAd* const bannerAd;
    PelkoInterstitialAd* const interstitialAd;
    RewardedVideoAd* const rewardedVideoAd;
    engine::CompletionSource<> initCompletionSource;
    bool isSdkInitialized = false;

private:
    // The log line for a paced interstitial that cannot be shown now.
    std::optional<std::string> InterstitialRefusal() const;
    void AddInterstitialHandlers(Completion onComplete);
    void Refuse(const std::string& reason, const Completion& onComplete) const;

    InterstitialAdDisplayConditions interstitialAdDisplayConditions;
    std::optional<engine::Calendar::Instant> lastAdShowTime;
    bool bannerShown = false;
};

}  // namespace framework
