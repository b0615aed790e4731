/*
 * Fits the mediation interface onto three slots, one each for interstitials, rewarded videos and
 * the banner. Most calls go straight to a slot, and what becomes of a load or a show comes back
 * through the events that the slots raise. The key and consent calls only set flags for the
 * debugger page; they hold back no ad.
 */
#pragma once

#include "sdk/local/house_ad_slots.h"

namespace sdk {

// The game's own ads, in the place of a mediation service. While it is failing it still starts, but nothing
// loads or displays; while it is silent it does not start.
class HouseAds : public AdMediation, public engine::Trackable {
public:
    static constexpr float kInterstitialSeconds = 2;
    static constexpr float kVideoSeconds = 5;

    explicit HouseAds(const ViewTemplates& views);

    // Keeps only whether a key was given; a later empty key turns the flag off again.
    void SetSdkKey(const std::string& key) override { hasKey = !key.empty(); }
    void SetDoNotSell(bool doNotSell) override { isDoNotSell = doNotSell; }
    void SetHasUserConsent(bool hasConsent) override { hasUserConsent = hasConsent; }
    // There are no networks to tell.
    void SetDataProcessingOptions(const std::vector<std::string>&) override {}
    // Does not wait for Start, so the return of this call does not mean that the ads have started;
    // `initialized` tells that.
    void InitializeSdk() override { Start(); }
    void ShowMediationDebugger() override;

    void LoadInterstitial(const std::string& adUnit) override { interstitialSlot.Load(adUnit); }
    // The slot holds at most one loaded unit, so asking for a different one gives false.
    bool IsInterstitialReady(const std::string& adUnit) const override {
        return interstitialSlot.IsReady(adUnit);
    }
    void ShowInterstitial(const std::string& adUnit, const std::string& placement) override {
        interstitialSlot.Show(adUnit, placement);
    }

    void LoadRewardedAd(const std::string& adUnit) override { rewardedSlot.Load(adUnit); }
    bool IsRewardedAdReady(const std::string& adUnit) const override { return rewardedSlot.IsReady(adUnit); }
    void ShowRewardedAd(const std::string& adUnit, const std::string& placement) override {
        rewardedSlot.Show(adUnit, placement);
    }

    // There is one banner, whatever the unit.
    void CreateBanner(const std::string& adUnit, BannerPosition position) override {
        bannerSlot.Create(adUnit, position);
    }
    void ShowBanner(const std::string&) override { bannerSlot.SetShown(true); }
    void HideBanner(const std::string&) override { bannerSlot.SetShown(false); }
    void DestroyBanner(const std::string&) override { bannerSlot.Destroy(); }
    void SetBannerBackgroundColor(const std::string&, engine::Color color) override {
        bannerSlot.SetBackground(color);
    }
    void StartBannerAutoRefresh(const std::string&) override { bannerSlot.SetAutoRefresh(true); }
    void StopBannerAutoRefresh(const std::string&) override { bannerSlot.SetAutoRefresh(false); }
    // The banner view has one fixed height, so the width plays no part.
    float GetAdaptiveBannerHeight(float /*width*/) const override { return BannerView::kHeight; }
    float GetScreenDensity() const override;

private:
    engine::Task<> Start();

    const engine::Template page;
    // Each slot keeps its own loaded unit, so loading an interstitial never makes a rewarded ad
    // ready.
    FullScreenSlot interstitialSlot;
    FullScreenSlot rewardedSlot;
    BannerSlot bannerSlot;
    bool hasKey = false;
    bool isDoNotSell = false;
    bool hasUserConsent = false;
    // Set once the Ads service has answered, and never cleared.
    bool hasStarted = false;
};

}  // namespace sdk
