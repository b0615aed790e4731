/*
 * Connects a rewarded video to the mediation SDK: requests go out through Fetch and Show, and the
 * results come back as events that are passed to the base class. The retry timer is handed to the
 * base class, so no retry is started here. The reward has an event of its own, apart from the one
 * for hiding the ad.
 */
#include "framework/services/mediation/max_sdk_rewarded.h"

#include "sdk/ad_mediation.h"
#include "sdk/services.h"

namespace framework {
namespace {

sdk::AdMediation& Sdk() {
    return sdk::Service<sdk::AdMediation>();
}

}  // namespace

MaxSdkRewarded::MaxSdkRewarded(PelkoAnalytics& analytics, std::string mediation, std::string adUnit,
                               bool autofetch, std::shared_ptr<ExpBackoff> retryTimer)
    : RewardedVideoAd(analytics, std::move(mediation), std::move(adUnit), autofetch, std::move(retryTimer)) {
    // A virtual call in a constructor reaches this class's own version, which calls the base
    // version first.
    RegisterEvents();
}

void MaxSdkRewarded::RegisterEvents() {
    RewardedVideoAd::RegisterEvents();
    sdk::AdEvents& events = Sdk().rewarded;
    events.loaded.Add(*this, [this] { OnAdLoadedCallback(); });
    events.loadFailed.Add(*this, [this](const std::string& error) {
        OnAdFailedCallback("MaxSdk.RewardedVideo is failed. ErrorCode: " + error);
    });
    events.displayFailed.Add(*this, [this](const std::string& error) { OnAdFailedToPlayCallback(error); });
    events.displayed.Add(*this, [this] { OnDisplayed(); });
    events.hidden.Add(*this, [this] { OnHidden(); });
    events.rewardReceived.Add(*this, [this] { OnAdReceivedRewardCallback(); });
}

void MaxSdkRewarded::UnregisterEvents() {
    RewardedVideoAd::UnregisterEvents();
    Sdk().rewarded.RemoveHandlersOf(*this);
}

void MaxSdkRewarded::Fetch() {
    RewardedVideoAd::Fetch();
    Sdk().LoadRewardedAd(AdUnit);
}

bool MaxSdkRewarded::IsLoaded() const {
    return Sdk().IsRewardedAdReady(AdUnit);
}

void MaxSdkRewarded::Show(const std::string& placement, const sdk::Parameters& impressionExtras) {
    // The qualified call skips the override below, so this tests the base class's own answer and
    // not the SDK's. On refusal neither the base Show nor the SDK is reached.
    if (!RewardedVideoAd::IsLoaded())
        return OnAdFailedToPlayCallback("The video has not been reported as loaded.");
    RewardedVideoAd::Show(placement, impressionExtras);
    Sdk().ShowRewardedAd(AdUnit, placement);
}

void MaxSdkRewarded::OnDisplayed() {
    OnShowCallback();
    OnRewardedShown.Raise(true);
}

void MaxSdkRewarded::OnHidden() {
    // The base class handles the closing before listeners of OnRewardedShown hear false.
    OnAdClosedCallback();
    OnRewardedShown.Raise(false);
}

}  // namespace framework
