#pragma once

#include <memory>

#include "engine/core/task.h"
#include "framework/services/ads/pelko_interstitial_ad.h"

namespace framework {

class ExpBackoff;

// A show that the SDK has not reported as displayed within 3 s completes anyway, so that the game goes on.
class MaxSdkInterstitial final : public PelkoInterstitialAd {
public:
    MaxSdkInterstitial(PelkoAnalytics& analytics, std::string adUnit, bool autofetch,
                       std::shared_ptr<ExpBackoff> retryTimer);

    void Fetch() override;
    bool IsLoaded() const override;
    void Show(const std::string& placement, const sdk::Parameters& impressionExtras) override;

private:
    void RegisterEvents() override;
    void UnregisterEvents() override;

    void OnLoaded();
    void OnLoadFailed();
    void OnDisplayed();
    void OnHidden();
    engine::Task<> CompleteIfNotShownAfter(float duration);

    std::shared_ptr<ExpBackoff> backoff;
    bool shown = false;
};

}  // namespace framework
