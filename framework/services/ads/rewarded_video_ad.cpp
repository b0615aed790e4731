/*
 * Tracks a rewarded video from fetch to close. A failed load restarts the backoff timer, which
 * calls Fetch again, and a successful one stops it. The reward callback only sets a flag, which
 * the closed callback then passes on as the result.
 */
#include "framework/services/ads/rewarded_video_ad.h"

#include <fmt/format.h>

#include "framework/core/common/exp_backoff.h"
#include "framework/core/common/text.h"
#include "framework/services/analytics/pelko_analytics.h"

namespace framework {

RewardedVideoAd::RewardedVideoAd(PelkoAnalytics& analytics, std::string mediation, std::string adUnit,
                                 bool autofetch, std::shared_ptr<ExpBackoff> retryTimer)
    : FullScreenAd("RewardedVideoAd", analytics, std::move(mediation), std::move(adUnit), autofetch),
      backoff(std::move(retryTimer)) {
    DebugLog("Creating an rewarded video for ad unit " + AdUnit);
    // The timer is used without a null check, so retryTimer must be set. Fetch is virtual, so a
    // retry runs the adapter's override.
    backoff->Init("Fetch", [this] { Fetch(); });
}

void RewardedVideoAd::Fetch() {
    FullScreenAd::Fetch();
    isFetching = true;
    // Set anew by each Fetch, so the logged load time covers the last attempt only: requested at
    // 12.0 and loaded at 14.5 gives 2.5.
    requestedTime = engine::Time::Now();
}

void RewardedVideoAd::Show(const std::string& placement, const sdk::Parameters& impressionExtras) {
    Placement = ToLower(placement + "_rewarded");
    extras = impressionExtras;
    SetLoaded(false);
    // Complete leaves the flag set after an earned reward. Without this reset, the next video
    // would count as rewarded even if closed early.
    hasReceivedReward = false;
}

void RewardedVideoAd::Complete(bool complete) {
    RaiseCompletion(complete);
    hasReceivedReward = complete;
    if (complete) analytics.OnRewardedComplete(Placement);
    AutoFetch();
}

void RewardedVideoAd::OnAdLoadedCallback() {
    const auto adLoadedTime = static_cast<float>(engine::Time::Now() - requestedTime);
    DebugLog(fmt::format("OnAdLoadedCallback Load Time: {}", adLoadedTime));
    SetLoaded(true);
    backoff->Stop();
    isFetching = false;
}

void RewardedVideoAd::OnAdFailedCallback(const std::string& errorMsg) {
    DebugLog("OnAdFailedCallback, error: " + errorMsg);
    isFetching = false;
    // Without autofetch there is no retry, and the next Fetch is up to the caller.
    if (autoFetch) backoff->Restart();
    OnAdFailed.Raise();
}

void RewardedVideoAd::OnAdFailedToPlayCallback(const std::string& errorMsg) {
    DebugLog("OnAdFailedToPlayCallback, error: " + errorMsg);
    // Completing with false lets the waiting caller go on, and fetches a new video if autofetch is
    // on.
    Complete(false);
}

void RewardedVideoAd::OnShowCallback() {
    analytics.OnRewardedShown(Placement);
}

void RewardedVideoAd::OnAdReceivedRewardCallback() {
    DebugLog("OnAdReceivedRewardCallback");
    hasReceivedReward = true;
}

void RewardedVideoAd::OnAdClosedCallback() {
    DebugLog("OnAdClosedCallback");
    // The reward must have been reported before the ad closes to count.
    Complete(hasReceivedReward);
}

}  // namespace framework
