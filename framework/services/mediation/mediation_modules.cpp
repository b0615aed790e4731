// Registers the mediation adapters, and says how the container makes their classes.

#include "framework/core/common/exp_backoff.h"
#include "framework/core/settings/pelko_framework_settings.h"
#include "framework/services/ads/reflection_helpers.h"
#include "framework/services/analytics/pelko_analytics.h"
#include "framework/services/mediation/max_sdk_banner.h"
#include "framework/services/mediation/max_sdk_handler.h"
#include "framework/services/mediation/max_sdk_interstitial.h"
#include "framework/services/mediation/max_sdk_rewarded.h"
#include "framework/services/rating/rating_service.h"

namespace framework {
namespace {

using engine::Container;

// The ad unit is the string bound for the base class BannerAd, not one bound for MaxSdkBanner.
std::shared_ptr<MaxSdkBanner> MakeBanner(Container& container) {
    return std::make_shared<MaxSdkBanner>(container.Resolve<PelkoAnalytics>(),
                                          container.Resolve<std::string, BannerAd>());
}

// The second type in a Resolve names the class that the value is bound for. The string and the
// bool of PelkoInterstitialAd become the ad unit and the autofetch flag, so both must be bound
// before this runs.
std::shared_ptr<MaxSdkInterstitial> MakeInterstitial(Container& container) {
    return std::make_shared<MaxSdkInterstitial>(
        container.Resolve<PelkoAnalytics>(), container.Resolve<std::string, PelkoInterstitialAd>(),
        container.Resolve<bool, PelkoInterstitialAd>(), container.Share<ExpBackoff>());
}

std::shared_ptr<MaxSdkRewarded> MakeRewarded(Container& container) {
    // The one text bound for this class serves as its name in the log too.
    const std::string& adUnit = container.Resolve<std::string, RewardedVideoAd>();
    return std::make_shared<MaxSdkRewarded>(container.Resolve<PelkoAnalytics>(), adUnit, adUnit,
                                            container.Resolve<bool, RewardedVideoAd>(),
                                            container.Share<ExpBackoff>());
}

std::shared_ptr<MaxSdkHandler> MakeHandler(Container& container) {
    // The ads are resolved in statements of their own because C++ leaves the order of evaluating
    // function arguments open. This way the banner comes first, then the interstitial, then the
    // rewarded video. The handler gets plain addresses and no share in their ownership, so the ads
    // must outlive it.
    auto& banner = container.Resolve<BannerAd>();
    auto& interstitial = container.Resolve<PelkoInterstitialAd>();
    auto& rewarded = container.Resolve<RewardedVideoAd>();
    return std::make_shared<MaxSdkHandler>(
        container.Resolve<PelkoFrameworkSettings>(), container.Resolve<PelkoAnalytics>(),
        &container.Resolve<RatingService>(), container.Resolve<AdUnitDetails>(), &banner, &interstitial,
        &rewarded);
}

}  // namespace

// Each entry names a concrete class, the base type it is listed under and the function that makes
// it. MakeHandler asks for the base types of the three ads and not for their classes, so an ad
// class can be exchanged here without a change to that function. A new adapter needs both a maker
// above and an entry in this list.
AppDomain CurrentDomain() {
    return {{"PelkoGames.Framework.Ads.MaxSdkMediation",
             {{typeid(MaxSdkBanner), {typeid(BannerAd)}, MakeBanner},
              {typeid(MaxSdkInterstitial), {typeid(PelkoInterstitialAd)}, MakeInterstitial},
              {typeid(MaxSdkRewarded), {typeid(RewardedVideoAd)}, MakeRewarded},
              {typeid(MaxSdkHandler), {typeid(AdService)}, MakeHandler}}}};
}

}  // namespace framework
