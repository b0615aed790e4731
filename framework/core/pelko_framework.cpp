#include "framework/core/pelko_framework.h"

#include <limits>

#include "engine/core/run_state.h"
#include "framework/core/common/pelko_log.h"
#include "framework/services/ads/ad_service.h"
#include "framework/services/analytics/pelko_analytics.h"

namespace framework {
namespace {

using engine::Event;

struct FacadeState : engine::Trackable {
    Event<bool> onApplicationPaused;
    Event<> onRewardedShown;
    Event<> onInterstitialShown;
    Event<bool> onRewardedAvailabilityChanged;
    Event<bool> onInterstitialAvailabilityChanged;
    Event<> onBannerFailed;
    Event<float> onBannerLoaded;
    bool isRewardedSkipped = false;
    bool isInterstitialSkipped = false;
    bool isBannerLoaded = false;
    float bannerHeight = 0;
};

FacadeState& State() {
    return engine::RunState<FacadeState>();
}

AdService* Ads() {
    return PelkoFramework::frameworkHandler->AdsService();
}

void Complete(const PelkoFramework::Completion& onComplete, bool result) {
    if (onComplete) onComplete(result);
}

void ForwardAdEvents(AdService& ads) {
    FacadeState& state = State();
    ads.OnRewardedShown.Add(state, [&state](bool isShown) {
        if (isShown) state.onRewardedShown.Raise();
    });
    ads.OnInterstitialShown.Add(state, [&state](bool isShown) {
        if (isShown) state.onInterstitialShown.Raise();
    });
    ads.OnRewardedAvailabilityChanged.Add(
        state, [&state](bool isAvailable) { state.onRewardedAvailabilityChanged.Raise(isAvailable); });
    ads.OnInterstitialAvailabilityChanged.Add(
        state, [&state](bool isAvailable) { state.onInterstitialAvailabilityChanged.Raise(isAvailable); });
    ads.OnBannerLoaded.Add(state, [&state](float height) {
        state.bannerHeight = height;
        state.isBannerLoaded = true;
        state.onBannerLoaded.Raise(height);
    });
    ads.OnBannerFailed.Add(state, [&state] {
        state.isBannerLoaded = false;
        state.onBannerFailed.Raise();
    });
}

}  // namespace

void PelkoFramework::Init() {
    if (Ads()) ForwardAdEvents(*Ads());
    frameworkHandler->OnApplicationPaused.Add(State(),
                                              [](bool isPaused) { OnApplicationPaused().Raise(isPaused); });
}

bool PelkoFramework::IsReady() {
    return frameworkHandler && frameworkHandler->IsInitialized();
}

const PelkoFrameworkSettings& PelkoFramework::Settings() {
    return frameworkHandler->FrameworkSettings();
}

Event<bool>& PelkoFramework::OnApplicationPaused() {
    return State().onApplicationPaused;
}

Event<>& PelkoFramework::OnRewardedShown() {
    return State().onRewardedShown;
}

Event<>& PelkoFramework::OnInterstitialShown() {
    return State().onInterstitialShown;
}

Event<bool>& PelkoFramework::OnRewardedAvailabilityChanged() {
    return State().onRewardedAvailabilityChanged;
}

Event<bool>& PelkoFramework::OnInterstitialAvailabilityChanged() {
    return State().onInterstitialAvailabilityChanged;
}

Event<>& PelkoFramework::OnBannerFailed() {
    return State().onBannerFailed;
}

Event<float>& PelkoFramework::OnBannerLoaded() {
    return State().onBannerLoaded;
}

void PelkoFramework::OnGameStarted(int levelIndex, const std::string& levelId, StartType startType,
                                   const sdk::Parameters& extraParams) {
    if (Ads()) Ads()->OnGameStarted();
    frameworkHandler->AnalyticsService().OnGameStarted(levelIndex, levelId, startType, extraParams);
}

void PelkoFramework::OnGamePlayed(int levelIndex, const std::string& levelId, EndType endType,
                                  const sdk::Parameters& extraParams, bool canShowAd) {
    if (canShowAd) IncreaseInterstitialCounter();
    frameworkHandler->AnalyticsService().OnGamePlayed(levelIndex, levelId, endType, extraParams);
}

bool PelkoFramework::HasRewardedVideo() {
    return Ads() && Ads()->HasRewardedVideo();
}

bool PelkoFramework::HasInterstitial() {
    return Ads() && Ads()->HasInterstitial();
}

void PelkoFramework::ShowInterstitial(const std::string& placement, Completion onComplete,
                                      std::function<void()> onStart, bool shouldCheckRating,
                                      const sdk::Parameters& extras) {
    if (IsInterstitialSkipped()) {
        PelkoLog::Log(TAG, "Tester skipped interstitial video.");
        return Complete(onComplete, true);
    }
    if (!Ads()) {
        // Counts as a refusal, which gives the rating prompt its chance as the ad service would.
        if (shouldCheckRating) ReadyToShowRating(true);
        return Complete(onComplete, false);
    }
    Ads()->ShowInterstitial(placement, std::move(onComplete), std::move(onStart), shouldCheckRating, extras);
}

void PelkoFramework::ForceToShowInterstitial(Completion onComplete) {
    if (!Ads()) return Complete(onComplete, false);
    Ads()->ForceToShowInterstitial(std::move(onComplete));
}

void PelkoFramework::ShowRewardedVideo(const std::string& placement, Completion onComplete,
                                       const sdk::Parameters& extras) {
    if (IsRewardedSkipped()) {
        PelkoLog::Log(TAG, "Tester skipped rewarded video.");
        return Complete(onComplete, true);
    }
    if (!Ads()) return Complete(onComplete, false);
    Ads()->ShowRewarded(placement, std::move(onComplete), extras);
}

int PelkoFramework::GetSecondsSinceLastAd() {
    return Ads() ? Ads()->GetSecondsSinceLastAd() : std::numeric_limits<int>::max();
}

void PelkoFramework::IncreaseInterstitialCounter() {
    if (Ads()) Ads()->IncreaseInterstitialCounter();
}

void PelkoFramework::ShowMediationDebugger() {
    if (Ads()) Ads()->ShowMediationDebugger();
}

void PelkoFramework::DestroyAds() {
    if (Ads()) Ads()->DestroyAds();
}

bool PelkoFramework::IsRewardedSkipped() {
    return State().isRewardedSkipped;
}

void PelkoFramework::SetRewardedSkipped(bool isSkipped) {
    State().isRewardedSkipped = isSkipped;
}

bool PelkoFramework::IsInterstitialSkipped() {
    return State().isInterstitialSkipped;
}

void PelkoFramework::SetInterstitialSkipped(bool isSkipped) {
    State().isInterstitialSkipped = isSkipped;
}

void PelkoFramework::ShowBanner() {
    if (Ads()) Ads()->ShowBanner();
}

void PelkoFramework::HideBanner() {
    OnBannerFailed().Raise();
    if (Ads()) Ads()->HideBanner();
}

void PelkoFramework::StartAutoRefresh() {
    if (Ads()) Ads()->StartAutoRefresh();
}

void PelkoFramework::StopAutoRefresh() {
    if (Ads()) Ads()->StopAutoRefresh();
}

bool PelkoFramework::IsBannerLoaded() {
    return State().isBannerLoaded;
}

float PelkoFramework::BannerHeight() {
    return State().bannerHeight;
}

}  // namespace framework
