/*
 * Declares the rewarded video of the mediation SDK, which overrides fetching, readiness and
 * showing and keeps no state of its own.
 */
#pragma once

#include "framework/services/ads/rewarded_video_ad.h"

namespace framework {

class MaxSdkRewarded final : public RewardedVideoAd {
public:
    MaxSdkRewarded(PelkoAnalytics& analytics, std::string mediation, std::string adUnit, bool autofetch,
                   std::shared_ptr<ExpBackoff> retryTimer);

    void Fetch() override;
    // Asks the SDK for its current state, whereas Show relies on the base class's version of this
    // check.
    bool IsLoaded() const override;
    // A show that cannot start completes with false.
    void Show(const std::string& placement, const sdk::Parameters& impressionExtras) override;

private:
    void RegisterEvents() override;
    void UnregisterEvents() override;

    void OnDisplayed();
    void OnHidden();
};

}  // namespace framework
