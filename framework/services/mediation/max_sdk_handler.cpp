/*
 * Starts the mediation SDK, then connects the ad objects to the handler's events and to analytics.
 * Init subscribes, starts the SDK and returns a task; the SDK's initialized event leads through
 * OnSdkInitialized to OnInitialized, which wires the events, starts the loads and completes that
 * task. From then on a paid impression goes through OnAdRevenuePaidEvent to PelkoAnalytics and,
 * separately, to the event analytics service. Ad objects are optional: a missing one is skipped.
 */
#include "framework/services/mediation/max_sdk_handler.h"

#include <fmt/format.h>

#include "framework/core/settings/pelko_framework_settings.h"
#include "framework/services/ads/banner_ad.h"
#include "framework/services/ads/pelko_interstitial_ad.h"
#include "framework/services/ads/rewarded_video_ad.h"
#include "framework/services/analytics/pelko_analytics.h"
#include "sdk/analytics.h"
#include "sdk/json.h"
#include "sdk/services.h"

namespace framework {
namespace {

// The three loads are spread out, so that they do not compete.
constexpr float kBannerDelay = 0.25f;
constexpr float kRewardedDelay = 1;

sdk::AdMediation& Sdk() {
    return sdk::Service<sdk::AdMediation>();
}

// An ad takes part only if its object exists and its ad unit has a text.
bool IsUsed(const AdObject* ad, const PelkoPlatformSpecificString& adUnit) {
    return ad && !adUnit.Text().empty();
}

// `to` is captured by reference and must outlive the subscription, which is tied to `owner`.
template <class... Args>
void Forward(const engine::Trackable& owner, engine::Event<Args...>& from, engine::Event<Args...>& to) {
    from.Add(owner, [&to](Args... args) { to.Raise(args...); });
}

std::string ToJson(const sdk::AdInfo* info) {
    if (!info) return "null";
    return sdk::WriteJson({{"AdUnitIdentifier", info->adUnitIdentifier},
                           {"AdFormat", info->adFormat},
                           {"NetworkName", info->networkName},
                           {"Placement", info->placement},
                           {"Revenue", info->revenue}});
}

}  // namespace

engine::Task<> MaxSdkHandler::Init(engine::Ref<engine::Object> /*handlerTransform*/) {
    // A fresh source gives each Init a task of its own.
    initCompletionSource = {};
    // Subscribed before InitializeSdk, so that the event is not missed however early it comes; the
    // key and the do-not-sell flag are likewise set before the start.
    Sdk().initialized.Add(*this, &MaxSdkHandler::OnSdkInitialized);
    Sdk().SetSdkKey(Settings.MaxSdkKey());
    Sdk().SetDoNotSell(true);
    Sdk().InitializeSdk();
    return initCompletionSource.GetTask();
}

void MaxSdkHandler::SetConsent(bool consent) {
    Sdk().SetHasUserConsent(consent);
}

void MaxSdkHandler::ShowMediationDebugger() {
    Sdk().ShowMediationDebugger();
}

void MaxSdkHandler::OnSdkInitialized(sdk::AdSdkConfiguration configuration) {
    // Any state other than Applies gives false.
    isConsentAvailable = configuration.consentDialogState == sdk::ConsentDialogState::Applies;
    OnInitialized();
}

void MaxSdkHandler::OnInitialized() {
    // Removed so that a second initialized event cannot wire the handlers twice.
    Sdk().initialized.Remove(*this);
    isSdkInitialized = true;
    ForwardAdEvents();
    for (sdk::AdEvents* events :
         {&Sdk().interstitial, &Sdk().rewarded, &Sdk().banner, &Sdk().mediumRectangle}) {
        events->revenuePaid.Add(*this, &MaxSdkHandler::OnAdRevenuePaidEvent);
    }
    // Not awaited: Init's task completes without waiting for the delayed loads. The events are
    // wired first, so that what the loads report is forwarded.
    GameReadyToStart();
    initCompletionSource.Complete();
}

void MaxSdkHandler::ForwardAdEvents() {
    // The interstitial's shown event and both rewarded events need only the object; banner events
    // and interstitial availability also need an ad unit.
    if (interstitialAd) Forward(*this, interstitialAd->OnInterstitialShown, OnInterstitialShown);
    if (rewardedVideoAd) {
        Forward(*this, rewardedVideoAd->OnRewardedShown, OnRewardedShown);
        Forward(*this, rewardedVideoAd->OnAvailabilityChanged, OnRewardedAvailabilityChanged);
    }
    if (IsUsed(bannerAd, adUnitDetails.BannerAdUnit)) {
        Forward(*this, bannerAd->OnAdShown, OnBannerLoaded);
        Forward(*this, bannerAd->OnAdFailed, OnBannerFailed);
    }
    if (IsUsed(interstitialAd, adUnitDetails.InterstitialAdUnit)) {
        Forward(*this, interstitialAd->OnAvailabilityChanged, OnInterstitialAvailabilityChanged);
    }
}

engine::Task<> MaxSdkHandler::GameReadyToStart() {
    // The delays add up: interstitial at 0 s, banner at 0.25 s, rewarded at 1.25 s. Without a
    // banner the rewarded load starts at 1 s.
    if (IsUsed(interstitialAd, adUnitDetails.InterstitialAdUnit)) interstitialAd->AutoFetch();
    if (IsUsed(bannerAd, adUnitDetails.BannerAdUnit)) {
        co_await engine::Seconds(kBannerDelay);
        InitializeBanner();
    }
    if (IsUsed(rewardedVideoAd, adUnitDetails.RewardedVideoAdUnit)) {
        co_await engine::Seconds(kRewardedDelay);
        rewardedVideoAd->AutoFetch();
    }
}

void MaxSdkHandler::OnAdRevenuePaidEvent(const std::string& /*adUnitId*/, const sdk::AdInfo* adInfo) {
    // Without info PelkoAnalytics still gets an event, made of default values; ReportImpression
    // gets the pointer itself and then only logs.
    const sdk::AdInfo info = adInfo ? *adInfo : sdk::AdInfo();
    const std::string placementName = GetCurrentPlacementNameAndClear(info.adFormat);
    PelkoAnalytics.OnMaxImpressionTracked(info.revenue, info.networkName, info.adUnitIdentifier,
                                          info.adFormat, info.placement, placementName,
                                          GetExtraImpressionParams(info.adFormat));
    DebugLog(fmt::format("Revenue Placement : {} ---- Result: {}", placementName, ToJson(adInfo)));
    ReportImpression(adInfo);
}

// Straight to the service: its wrapper would turn the value into a text.
void MaxSdkHandler::ReportImpression(const sdk::AdInfo* adInfo) {
    if (!adInfo) return DebugLog("TRoas event impression data is null!");
    try {
        sdk::Service<sdk::EventAnalytics>().LogEvent("ad_impression",
                                                     {{"ad_platform", "AppLovin"},
                                                      {"ad_source", adInfo->networkName},
                                                      {"ad_unit_name", adInfo->adUnitIdentifier},
                                                      {"ad_format", adInfo->adFormat},
                                                      {"value", adInfo->revenue},
                                                      {"currency", "USD"}});
    } catch (const std::exception& error) {
        // Caught here, so that a failed report becomes a crash event rather than an exception in
        // the SDK's callback.
        PelkoAnalytics.TrackCrash(std::runtime_error(fmt::format("TRoas event exception: {}", error.what())));
    }
}

}  // namespace framework
