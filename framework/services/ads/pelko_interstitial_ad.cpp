/*
 * Holds the part of an interstitial that doesn't depend on the ad network. Show records the
 * placement and extras, the adapter displays the ad, and its closed callback ends in Complete,
 * which tells the listeners and starts the next fetch.
 */
#include "framework/services/ads/pelko_interstitial_ad.h"

#include "framework/core/common/text.h"
#include "framework/services/analytics/pelko_analytics.h"

namespace framework {

PelkoInterstitialAd::PelkoInterstitialAd(PelkoAnalytics& analytics, std::string mediation, std::string adUnit,
                                         bool autofetch)
    : FullScreenAd("InterstitialAd", analytics, std::move(mediation), std::move(adUnit), autofetch) {
    // Reads the member AdUnit, because the parameter adUnit has already been moved from.
    DebugLog("Creating an interstitial for ad unit " + AdUnit);
}

void PelkoInterstitialAd::Show(const std::string& placement, const sdk::Parameters& impressionExtras) {
    // The suffix is added before lowering, so "Forced" becomes "forced_interstitial".
    Placement = ToLower(placement + "_interstitial");
    extras = impressionExtras;
    DebugLog("Show");
}

void PelkoInterstitialAd::UnregisterEvents() {
    FullScreenAd::UnregisterEvents();
    OnAdClicked.Clear();
}

void PelkoInterstitialAd::Complete() {
    // The flag is cleared first, so listeners no longer see this ad as loaded, and a load started
    // by AutoFetch can't have its own flag wiped.
    SetLoaded(false);
    RaiseCompletion(true);
    AutoFetch();
}

void PelkoInterstitialAd::OnAdLoadedCallback() {
    DebugLog("OnAdLoadedCallback");
    SetLoaded(true);
}

void PelkoInterstitialAd::OnAdFailedCallback() {
    DebugLog("OnAdFailedCallback");
    OnAdFailed.Raise();
}

void PelkoInterstitialAd::OnShowCallback(const std::string& placement) {
    analytics.OnInterstitialShown(placement);
}

void PelkoInterstitialAd::OnAdClickedCallback() {
    DebugLog("OnAdClickedCallback");
    OnAdClicked.Raise();
}

void PelkoInterstitialAd::OnAdClosedCallback() {
    DebugLog("OnAdClosedCallback");
    Complete();
}

}  // namespace framework
