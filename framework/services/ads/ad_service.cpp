/*
 * Each request passes a row of guards, and the first that fails logs its reason and ends the call.
 * A full-screen request that passes has its completion handlers attached to the ad object before
 * Show is called, and those handlers feed the pacing object that judges the next interstitial.
 * Banner calls work on a shown flag kept here, apart from whether a banner has loaded. A derived
 * class must set isSdkInitialized before banners can be shown or hidden.
 */
#include "framework/services/ads/ad_service.h"

#include <algorithm>
#include <limits>

#include "framework/core/common/pelko_log.h"
#include "framework/core/common/text.h"
#include "framework/core/settings/pelko_framework_settings.h"
#include "framework/services/ads/banner_ad.h"
#include "framework/services/ads/pelko_interstitial_ad.h"
#include "framework/services/ads/rewarded_video_ad.h"
#include "framework/services/rating/rating_service.h"

namespace framework {
namespace {

constexpr const char* kAdsDisabled = "Ads are disabled in the settings.";
constexpr const char* kNoBanner = "No registered banner ad unit.";
constexpr const char* kNoInterstitial = "No registered interstitial ad unit.";
constexpr const char* kInterstitialNotLoaded = "Interstitial ad is not loaded yet.";
constexpr const char* kDisplayingInterstitial = "Displaying an interstitial ad ...";

}  // namespace

// Settings, analytics and ad units are kept as references, and the ads and rating service as plain
// pointers, so they must outlive this object. The parameter types are written with framework::
// because members of the class have the same names as the types.
AdService::AdService(const PelkoFrameworkSettings& settings, framework::PelkoAnalytics& analytics,
                     framework::RatingService* rating, const AdUnitDetails& adUnits, BannerAd* banner,
                     PelkoInterstitialAd* interstitial, RewardedVideoAd* rewardedVideo)
    : Settings(settings),
      PelkoAnalytics(analytics),
      RatingService(rating),
      adUnitDetails(adUnits),
      bannerAd(banner),
      interstitialAd(interstitial),
      rewardedVideoAd(rewardedVideo),
      interstitialAdDisplayConditions(settings) {}

void AdService::OnBannerLoad(float bannerHeight) {
    // Height and flag are set before the event is raised, so a listener that reads them sees the
    // new banner.
    BannerHeight = bannerHeight;
    IsBannerLoaded = true;
    OnBannerLoaded.Raise(bannerHeight);
}

void AdService::OnBannerFail() {
    // BannerHeight keeps the height of the last banner that loaded, so read it together with this
    // flag.
    IsBannerLoaded = false;
    OnBannerFailed.Raise();
}

void AdService::InitializeBanner() {
    if (!Settings.IsAdsEnabled()) return DebugLog(kAdsDisabled);
    if (!bannerAd) return DebugLog(kNoBanner);
    bannerAd->InitializeAd();
    if (Settings.AutoShowBanner()) {
        // This goes through the guards of ShowBanner, so without isSdkInitialized it only logs and
        // the banner is not shown.
        ShowBanner();
    } else {
        // The ad object is called directly because HideBanner would return early: bannerShown is
        // still false before the first ShowBanner.
        bannerAd->Hide();
    }
}

void AdService::ShowBanner() {
    if (!Settings.IsAdsEnabled()) return DebugLog(kAdsDisabled);
    if (!isSdkInitialized) return DebugLog("Banner will show after " + TAG() + "  init");
    if (!bannerAd) return DebugLog(kNoBanner);
    if (bannerShown) return DebugLog("Banner is already showing");
    // The flag records the request, not a loaded ad. A second ShowBanner stops at the check above
    // until HideBanner clears it.
    bannerShown = true;
    DebugLog("Showing banner ...");
    bannerAd->Show();
}

void AdService::HideBanner() {
    if (!isSdkInitialized) return DebugLog("Banner will no longer show after " + TAG() + " init");
    if (!bannerAd) return DebugLog(kNoBanner);
    if (!bannerShown) return DebugLog("Banner is not displayed");
    bannerShown = false;
    DebugLog("Hiding banner ...");
    bannerAd->Hide();
}

void AdService::StartAutoRefresh() {
    if (bannerAd) bannerAd->StartAutoRefresh();
}

void AdService::StopAutoRefresh() {
    if (bannerAd) bannerAd->StopAutoRefresh();
}

// The order decides which reason is logged. For example, with ads enabled, an ad that is neither
// due nor loaded is reported as not due. An empty result means that the interstitial can be shown,
// and interstitialAd is then not null.
std::optional<std::string> AdService::InterstitialRefusal() const {
    if (!Settings.IsAdsEnabled()) return kAdsDisabled;
    if (!interstitialAd) return kNoInterstitial;
    if (!interstitialAdDisplayConditions.AreConditionsMet())
        return "Interstitial ad display conditions are not met.";
    if (!interstitialAd->IsLoaded()) return kInterstitialNotLoaded;
    return std::nullopt;
}

void AdService::ShowInterstitial(const std::string& placement, Completion onComplete,
                                 std::function<void()> onStart, bool shouldCheckRating,
                                 const sdk::Parameters& extras) {
    const bool consultsRating = shouldCheckRating && RatingService;
    if (const std::optional<std::string> refusal = InterstitialRefusal()) {
        DebugLog(*refusal);
        // The rating service hears of the refusal before the caller's completion runs.
        if (consultsRating) RatingService->OnReadyToShowRating(true);
        if (onComplete) onComplete(false);
        return;
    }
    DebugLog(kDisplayingInterstitial);
    if (onStart) onStart();
    // The handlers go on before Show, so a completion raised during Show still reaches them.
    // onComplete is moved from here on and must not be used again in this method.
    AddInterstitialHandlers(std::move(onComplete));
    if (consultsRating) RatingService->OnReadyToShowRating(false);
    interstitialAd->Show(placement, extras);
    // The time is taken when Show returns, not when the ad closes, so the seconds that the ad
    // stays on screen count as elapsed.
    lastAdShowTime = engine::Calendar::Now();
}

// The null check must stay ahead of IsLoaded, which is called through the pointer. onComplete is
// moved only after both checks, as Refuse still needs it.
void AdService::ForceToShowInterstitial(Completion onComplete) {
    if (!interstitialAd) return Refuse(kNoInterstitial, onComplete);
    if (!interstitialAd->IsLoaded()) return Refuse(kInterstitialNotLoaded, onComplete);
    DebugLog(kDisplayingInterstitial);
    AddInterstitialHandlers(std::move(onComplete));
    interstitialAd->Show("forced", {});
}

void AdService::AddInterstitialHandlers(Completion onComplete) {
    // Pacing is updated on completion even when the caller passes no callback of its own. The
    // handler is tied to this object as its owner.
    interstitialAd->OnComplete.Add(
        *this, [this](bool isShown) { interstitialAdDisplayConditions.InterstitialDisplayed(isShown); });
    // An empty std::function throws when it is called, so it is never added.
    if (onComplete) interstitialAd->OnComplete.Add(*this, std::move(onComplete));
}

void AdService::ShowRewarded(const std::string& placement, Completion onComplete,
                             const sdk::Parameters& extras) {
    if (!rewardedVideoAd) return Refuse("No registered rewarded video ad unit.", onComplete);
    if (!rewardedVideoAd->IsLoaded()) return Refuse("Rewarded video ad is not loaded yet.", onComplete);
    DebugLog("Displaying a rewarded video ad ...");
    // The pacing handler gets the result of the video, so only a completed one delays the next
    // interstitial.
    rewardedVideoAd->OnComplete.Add(
        *this, [this](bool completed) { interstitialAdDisplayConditions.RewardedVideoDisplayed(completed); });
    if (onComplete) rewardedVideoAd->OnComplete.Add(*this, std::move(onComplete));
    rewardedVideoAd->Show(placement, extras);
    lastAdShowTime = engine::Calendar::Now();
}

void AdService::Refuse(const std::string& reason, const Completion& onComplete) const {
    DebugLog(reason);
    if (onComplete) onComplete(false);
}

bool AdService::HasInterstitial() const {
    return interstitialAd && interstitialAd->IsLoaded();
}

bool AdService::HasRewardedVideo() const {
    return rewardedVideoAd && rewardedVideoAd->IsLoaded();
}

int AdService::GetSecondsSinceLastAd() const {
    using Limits = std::numeric_limits<int>;
    using Seconds = std::chrono::duration<double>;
    // The largest int lets a check such as "at least 30 seconds since the last ad" pass when there
    // has been none.
    if (!lastAdShowTime) return Limits::max();
    // Both times become seconds in double before the subtraction, so it can't overflow an integer
    // tick count.
    const Seconds elapsed =
        Seconds(engine::Calendar::Now().time_since_epoch()) - Seconds(lastAdShowTime->time_since_epoch());
    // Casting a double outside the range of int is undefined, hence the clamp. The cast drops the
    // fraction, so 59.9 gives 59, and a clock that was set back gives a negative number.
    return static_cast<int>(std::clamp<double>(elapsed.count(), Limits::min(), Limits::max()));
}

void AdService::DestroyAds() {
    // The list type is spelled out because the three pointers have different types and share only
    // the base AdObject.
    for (AdObject* ad : std::initializer_list<AdObject*>{bannerAd, interstitialAd, rewardedVideoAd}) {
        if (ad) ad->Destroy();
    }
}

std::string AdService::GetCurrentPlacementNameAndClear(const std::string& adFormat) const {
    const auto placementOf = [](const AdObject* ad) { return ad ? ad->Placement : "null"; };
    const std::string format = ToLower(adFormat);
    // "rewarded" is tested before "inter" because a format can hold both: "REWARDED_INTERSTITIAL"
    // must give the placement of the rewarded video.
    if (Contains(format, "rewarded")) return placementOf(rewardedVideoAd);
    if (Contains(format, "inter")) return placementOf(interstitialAd);
    if (Contains(format, "banner") || Contains(format, "leader")) return placementOf(bannerAd);
    return placementOf(nullptr);
}

// Formats are matched in the same order as for the placement name. A banner format gets empty
// parameters, since extras are read only from full-screen ads.
sdk::Parameters AdService::GetExtraImpressionParams(const std::string& adFormat) const {
    const auto extrasOf = [](const FullScreenAd* ad) { return ad ? ad->extras : sdk::Parameters(); };
    const std::string format = ToLower(adFormat);
    if (Contains(format, "rewarded")) return extrasOf(rewardedVideoAd);
    if (Contains(format, "inter")) return extrasOf(interstitialAd);
    return {};
}

// TAG() is pure virtual in this class, so this must not be called from its constructor or
// destructor.
void AdService::DebugLog(const std::string& message) const {
    PelkoLog::Log(TAG(), message);
}

}  // namespace framework
