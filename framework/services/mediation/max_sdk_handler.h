#pragma once

#include "framework/services/ads/ad_service.h"
#include "sdk/ad_mediation.h"

namespace framework {

// The ad service on the mediation SDK: it starts the SDK, loads the ads and reports their revenue.
class MaxSdkHandler : public AdService {
public:
    using AdService::AdService;

    std::string TAG() const override { return "MaxSdkHandler"; }
    engine::Task<> Init(engine::Ref<engine::Object> handlerTransform) override;
    bool ShouldShowConsent() const override { return isConsentAvailable; }
    void SetConsent(bool consent) override;
    void ShowMediationDebugger() override;

private:
    void OnSdkInitialized(sdk::AdSdkConfiguration configuration);
    void OnInitialized() override;
    void ForwardAdEvents();
    engine::Task<> GameReadyToStart() override;
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const sdk::AdInfo* adInfo);
    void ReportImpression(const sdk::AdInfo* adInfo);

    bool isConsentAvailable = false;
};

}  // namespace framework
