/*
 * Keeps the shown and loaded state of a banner and turns the callbacks of an adapter into events
 * and analytics. Show, Hide and the refresh calls only log or set a flag here, so putting a banner
 * on screen is left to the derived class.
 */
#include "framework/services/ads/banner_ad.h"

#include <fmt/format.h>

#include "framework/services/analytics/pelko_analytics.h"

namespace framework {

BannerAd::BannerAd(PelkoAnalytics& analytics, std::string mediation, std::string adUnit)
    : AdObject("BannerAd", analytics, std::move(mediation), std::move(adUnit), "default_banner") {}

void BannerAd::Show() {
    isShowing = true;
    DebugLog("Show");
}

void BannerAd::Hide() {
    // isLoaded is not touched, so a hidden banner still counts as loaded.
    isShowing = false;
    DebugLog("Hide");
}

void BannerAd::StopAutoRefresh() {
    DebugLog("Stop Auto Refresh");
}

void BannerAd::StartAutoRefresh() {
    DebugLog("Start Auto Refresh");
}

void BannerAd::Destroy() {
    isShowing = false;
    isLoaded = false;
    AdObject::Destroy();
}

void BannerAd::UnregisterEvents() {
    // The base clears its own events, and the two declared by this class must be cleared here.
    AdObject::UnregisterEvents();
    OnAdShown.Clear();
    OnAdClicked.Clear();
}

void BannerAd::OnAdLoadedCallback(float height) {
    isLoaded = true;
    DebugLog(fmt::format("OnAdLoadedCallback, height: {}", height));
    // This is raised at each load, even while the banner is hidden, and the refresh below is
    // counted for the first load too.
    OnAdShown.Raise(height);
    analytics.OnBannerRefresh();
}

void BannerAd::OnAdFailedCallback(const std::string& errorMsg) {
    // isShowing stays as it was, so a failed load doesn't cancel an earlier Show.
    isLoaded = false;
    DebugLog("OnAdFailedCallback, error: " + errorMsg);
    OnAdFailed.Raise();
}

void BannerAd::OnAdClickedCallback() {
    DebugLog("OnAdClickedCallback");
    OnAdClicked.Raise();
}

}  // namespace framework
