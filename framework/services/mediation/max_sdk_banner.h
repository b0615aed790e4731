#pragma once

#include "framework/services/ads/banner_ad.h"

namespace framework {

// Its background is white only while there is a banner to see.
class MaxSdkBanner final : public BannerAd {
public:
    MaxSdkBanner(PelkoAnalytics& analytics, std::string adUnit);

    void InitializeAd() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    void StopAutoRefresh() override;
    void StartAutoRefresh() override;

private:
    void RegisterEvents() override;
    void UnregisterEvents() override;

    void OnLoaded();
    void OnLoadFailed();
};

}  // namespace framework
