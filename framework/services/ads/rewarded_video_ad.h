#pragma once

#include <memory>

#include "framework/services/ads/ad_object.h"

namespace framework {

class ExpBackoff;

// It stops counting as loaded as soon as it is shown, and completes with whether the reward was earned.
class RewardedVideoAd : public FullScreenAd {
public:
    RewardedVideoAd(PelkoAnalytics& analytics, std::string mediation, std::string adUnit, bool autofetch,
                    std::shared_ptr<ExpBackoff> retryTimer);

    void Fetch() override;
    void Show(const std::string& placement, const sdk::Parameters& impressionExtras) override;
    bool IsFetching() const { return isFetching; }

    // Raised by the adapter: true on display, false on dismissal.
    engine::Event<bool> OnRewardedShown;

protected:
    void Complete(bool complete);

    void OnAdLoadedCallback();
    void OnAdFailedCallback(const std::string& errorMsg);
    void OnAdFailedToPlayCallback(const std::string& errorMsg);
    void OnShowCallback();
    void OnAdReceivedRewardCallback();
    void OnAdClosedCallback();

private:
    std::shared_ptr<ExpBackoff> backoff;
    bool isFetching = false;
    bool hasReceivedReward = false;
    double requestedTime = 0;
};

}  // namespace framework
