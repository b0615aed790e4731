/*
 * Base class for the banner of an ad network: the adapter overrides the virtual calls and reports
 * back through the protected callbacks.
 */
#pragma once

#include "framework/services/ads/ad_object.h"

namespace framework {

class BannerAd : public AdObject {
public:
    // Does nothing by default, for adapters that need no set-up.
    virtual void InitializeAd() {}
    virtual void Show();
    virtual void Hide();
    virtual void StopAutoRefresh();
    virtual void StartAutoRefresh();
    void Destroy() override;

    // Independent of IsLoaded: a banner can be asked to show before it has loaded.
    bool IsShowing() const { return isShowing; }
    bool IsLoaded() const { return isLoaded; }

    // A banner of that height, in pixels, has loaded.
    engine::Event<float> OnAdShown;
    engine::Event<> OnAdClicked;

protected:
    // Protected, so a banner can only be made as part of a derived class.
    BannerAd(PelkoAnalytics& analytics, std::string mediation, std::string adUnit);

    void UnregisterEvents() override;

    void OnAdLoadedCallback(float height);
    void OnAdFailedCallback(const std::string& errorMsg);
    void OnAdClickedCallback();

private:
    bool isShowing = false;
    bool isLoaded = false;
};

}  // namespace framework
