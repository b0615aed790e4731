/*
 * Binds the banner's life cycle to the mediation SDK. The public overrides pair a BannerAd step
 * with SDK calls for the same ad unit, and the SDK's load events come back through OnLoaded and
 * OnLoadFailed. A banner may be shown before or after it has loaded, so both Show and OnLoaded can
 * turn the background white.
 */
#include "framework/services/mediation/max_sdk_banner.h"

#include "sdk/ad_mediation.h"
#include "sdk/services.h"

namespace framework {
namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kTransparent{0, 0, 0, 0};
constexpr float kFullWidth = -1;

sdk::AdMediation& Sdk() {
    return sdk::Service<sdk::AdMediation>();
}

}  // namespace

MaxSdkBanner::MaxSdkBanner(PelkoAnalytics& analytics, std::string adUnit)
    : BannerAd(analytics, "MaxSdk", std::move(adUnit)) {
    // Called here because BannerAd's constructor could not reach this class's override.
    RegisterEvents();
}

void MaxSdkBanner::RegisterEvents() {
    BannerAd::RegisterEvents();
    sdk::AdEvents& events = Sdk().banner;
    events.loaded.Add(*this, [this] { OnLoaded(); });
    events.loadFailed.Add(*this, [this](const std::string&) { OnLoadFailed(); });
    events.clicked.Add(*this, [this] { OnAdClickedCallback(); });
}

void MaxSdkBanner::UnregisterEvents() {
    BannerAd::UnregisterEvents();
    Sdk().banner.RemoveHandlersOf(*this);
}

void MaxSdkBanner::InitializeAd() {
    BannerAd::InitializeAd();
    Sdk().CreateBanner(AdUnit, sdk::BannerPosition::BottomCentre);
}

void MaxSdkBanner::Show() {
    if (IsShowing()) return;
    BannerAd::Show();
    Sdk().ShowBanner(AdUnit);
    if (IsLoaded()) Sdk().SetBannerBackgroundColor(AdUnit, kWhite);
}

void MaxSdkBanner::Hide() {
    Sdk().SetBannerBackgroundColor(AdUnit, kTransparent);
    // HideBanner depends on IsShowing, so the state is read before the base's Hide runs.
    if (IsShowing()) Sdk().HideBanner(AdUnit);
    BannerAd::Hide();
}

void MaxSdkBanner::Destroy() {
    // Hidden first, while the SDK still has the banner.
    if (IsShowing()) Hide();
    BannerAd::Destroy();
    Sdk().DestroyBanner(AdUnit);
}

void MaxSdkBanner::StopAutoRefresh() {
    BannerAd::StopAutoRefresh();
    Sdk().StopBannerAutoRefresh(AdUnit);
}

void MaxSdkBanner::StartAutoRefresh() {
    BannerAd::StartAutoRefresh();
    Sdk().StartBannerAutoRefresh(AdUnit);
}

void MaxSdkBanner::OnLoaded() {
    // Height times density: a height of 50 at density 2 is reported as 100.
    OnAdLoadedCallback(Sdk().GetAdaptiveBannerHeight(kFullWidth) * Sdk().GetScreenDensity());
    if (IsShowing()) Sdk().SetBannerBackgroundColor(AdUnit, kWhite);
}

void MaxSdkBanner::OnLoadFailed() {
    Sdk().SetBannerBackgroundColor(AdUnit, kTransparent);
    OnAdFailedCallback(AdUnit);
}

}  // namespace framework
