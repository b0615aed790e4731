/*
 * Runs an interstitial ad through the mediation SDK and turns the SDK's events into calls on the
 * base class. A fetch ends in a loaded or a load-failed event, which stops the retry timer or may
 * restart it, and the timer's callback is Fetch again. A show starts a timeout beside the SDK
 * call, and the shown flag tells that timeout whether the ad appeared in the meantime.
 */
#include "framework/services/mediation/max_sdk_interstitial.h"

#include <fmt/format.h>

#include "framework/core/common/exp_backoff.h"
#include "sdk/ad_mediation.h"
#include "sdk/services.h"

namespace framework {
namespace {

constexpr float kDisplayTimeOut = 3;

sdk::AdMediation& Sdk() {
    return sdk::Service<sdk::AdMediation>();
}

}  // namespace

MaxSdkInterstitial::MaxSdkInterstitial(PelkoAnalytics& analytics, std::string adUnit, bool autofetch,
                                       std::shared_ptr<ExpBackoff> retryTimer)
    : PelkoInterstitialAd(analytics, "MaxSdk", std::move(adUnit), autofetch), backoff(std::move(retryTimer)) {
    RegisterEvents();
    // The timer must not be null: it is used here and again by the load handlers.
    backoff->Init("Fetch", [this] { Fetch(); });
}

void MaxSdkInterstitial::RegisterEvents() {
    PelkoInterstitialAd::RegisterEvents();
    sdk::AdEvents& events = Sdk().interstitial;
    events.loaded.Add(*this, [this] { OnLoaded(); });
    events.loadFailed.Add(*this, [this](const std::string&) { OnLoadFailed(); });
    events.displayFailed.Add(*this, [this](const std::string&) { OnAdExpiredCallback(); });
    events.displayed.Add(*this, [this] { OnDisplayed(); });
    events.hidden.Add(*this, [this] { OnHidden(); });
    events.clicked.Add(*this, [this] { OnAdClickedCallback(); });
}

void MaxSdkInterstitial::UnregisterEvents() {
    PelkoInterstitialAd::UnregisterEvents();
    Sdk().interstitial.RemoveHandlersOf(*this);
}

void MaxSdkInterstitial::Fetch() {
    PelkoInterstitialAd::Fetch();
    Sdk().LoadInterstitial(AdUnit);
}

bool MaxSdkInterstitial::IsLoaded() const {
    return Sdk().IsInterstitialReady(AdUnit);
}

void MaxSdkInterstitial::Show(const std::string& placement, const sdk::Parameters& impressionExtras) {
    // Cleared before the SDK is asked, so that a displayed event raised during the call is not
    // overwritten.
    shown = false;
    PelkoInterstitialAd::Show(placement, impressionExtras);
    if (IsLoaded()) {
        Sdk().ShowInterstitial(AdUnit, placement);
    } else {
        // A show without a ready ad takes the path of a failed load, and the timeout below still
        // completes it.
        OnLoadFailed();
    }
    CompleteIfNotShownAfter(kDisplayTimeOut);
}

engine::Task<> MaxSdkInterstitial::CompleteIfNotShownAfter(float duration) {
    co_await engine::Seconds(duration);
    DebugLog(fmt::format("Interstitial show timeout: {}", sdk::ToText(!shown)));
    if (shown) co_return;
    DebugLog("Interstitial forced to complete after timeout");
    Complete();
}

void MaxSdkInterstitial::OnLoaded() {
    backoff->Stop();
    OnAdLoadedCallback();
}

void MaxSdkInterstitial::OnLoadFailed() {
    // Retries belong to autoFetch; without it the failure is only passed on to the base class.
    if (autoFetch) backoff->Restart();
    OnAdFailedCallback();
}

void MaxSdkInterstitial::OnDisplayed() {
    // Set first, so that the pending timeout finds the show under way and leaves it alone.
    shown = true;
    OnShowCallback(Placement);
    OnInterstitialShown.Raise(true);
}

void MaxSdkInterstitial::OnHidden() {
    OnAdClosedCallback();
    OnInterstitialShown.Raise(false);
}

}  // namespace framework
