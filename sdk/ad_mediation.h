#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"

namespace sdk {

enum class ConsentDialogState { Unknown, Applies, DoesNotApply };
enum class BannerPosition { TopCentre, BottomCentre };

struct AdSdkConfiguration {
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    // In US dollars.
    double revenue = 0;
};

// What can happen to an ad of one kind. Not every kind raises every event.
struct AdEvents {
    engine::Event<> loaded;
    engine::Event<std::string> loadFailed;
    engine::Event<std::string> displayFailed;
    engine::Event<> displayed;
    engine::Event<> clicked;
    engine::Event<> rewardReceived;
    engine::Event<> hidden;
    // The ad unit, and what is known of the ad: possibly nothing.
    engine::Event<std::string, const AdInfo*> revenuePaid;

    void RemoveHandlersOf(const engine::Trackable& owner) {
        for (auto* event : {&loaded, &displayed, &clicked, &rewardReceived, &hidden}) event->Remove(owner);
        for (auto* event : {&loadFailed, &displayFailed}) event->Remove(owner);
        revenuePaid.Remove(owner);
    }
};

// The ad-mediation service. Events are raised on the main thread, never inside the call that causes them.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    // Passed on to the ad networks.
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
    // Raises `initialized`, unless the service cannot start.
    virtual void InitializeSdk() = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void LoadInterstitial(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
    virtual void ShowInterstitial(const std::string& adUnit, const std::string& placement) = 0;

    virtual void LoadRewardedAd(const std::string& adUnit) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnit) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnit, const std::string& placement) = 0;

    // A banner loads by itself, and starts out hidden.
    virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void DestroyBanner(const std::string& adUnit) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, engine::Color color) = 0;
    virtual void StartBannerAutoRefresh(const std::string& adUnit) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnit) = 0;
    // In points, of which GetScreenDensity() pixels make one. A width of -1 is the whole screen's.
    virtual float GetAdaptiveBannerHeight(float width) const = 0;
    virtual float GetScreenDensity() const = 0;

    engine::Event<AdSdkConfiguration> initialized;
    AdEvents interstitial;
    AdEvents rewarded;
    AdEvents banner;
    AdEvents mediumRectangle;
};

}  // namespace sdk
