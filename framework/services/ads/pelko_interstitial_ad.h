#pragma once

#include "framework/services/ads/ad_object.h"

namespace framework {

// It counts as loaded until it completes, and always completes with true.
class PelkoInterstitialAd : public FullScreenAd {
public:
    void Show(const std::string& placement, const sdk::Parameters& impressionExtras) override;

    engine::Event<> OnAdClicked;
    // Raised by the adapter: true on display, false on dismissal.
    engine::Event<bool> OnInterstitialShown;

protected:
    PelkoInterstitialAd(PelkoAnalytics& analytics, std::string mediation, std::string adUnit, bool autofetch);

    void UnregisterEvents() override;
    void Complete();

    void OnAdLoadedCallback();
    void OnAdFailedCallback();
    void OnShowCallback(const std::string& placement);
    void OnAdClickedCallback();
    void OnAdClosedCallback();
};

}  // namespace framework
