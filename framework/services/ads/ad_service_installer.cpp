/*
 * Fills the container with what the ads need: the ad unit settings, one unit text per ad class,
 * the fetch flags and a maker for each adapter class. The adapters are looked up in the registry
 * of built-in modules, narrowed to those whose name contains the mediation name. Construct must
 * run before InstallBindings, which uses both stored pointers without a check.
 */
#include "framework/services/ads/ad_service_installer.h"

#include "engine/core/type_name.h"
#include "framework/core/common/pelko_log.h"
#include "framework/core/common/text.h"
#include "framework/core/settings/pelko_framework_settings.h"
#include "framework/services/ads/ad_service.h"
#include "framework/services/ads/banner_ad.h"
#include "framework/services/ads/pelko_interstitial_ad.h"
#include "framework/services/ads/reflection_helpers.h"
#include "framework/services/ads/rewarded_video_ad.h"
#include "framework/services/analytics/pelko_analytics.h"

namespace framework {
namespace {

// This text is logged, reported to analytics and used to pick modules, so a changed value also
// changes which adapters are found.
const std::string kMediation = "Max";

template <class Base>
void BindToAdapter(engine::Container& container, const AppDomain& adapterModules) {
    const std::vector<RegisteredType> types =
        ReflectionHelpers::GetAllDerivedTypes(adapterModules, typeid(Base));
    // An empty result stops the installation here, so front() below has an element to return.
    if (types.empty()) {
        throw engine::InjectionError("No module of " + kMediation + " has a " +
                                     engine::TypeName(typeid(Base)) + ".");
    }
    // Only the first match in module order is bound; with two matching adapters the second is
    // ignored. The maker is copied into the lambda because the list of types is gone when this
    // function returns.
    container.BindSingle<Base>([make = types.front().make](engine::Container& from) {
        // The maker returns a pointer to the common base Trackable. The static cast has no check
        // at run time and relies on the registry entry listing Base truthfully.
        return std::static_pointer_cast<Base>(make(from));
    });
}

}  // namespace

void AdServiceInstaller::Construct(const PelkoFrameworkSettings& frameworkSettings,
                                   PelkoAnalytics& pelkoAnalytics) {
    settings = &frameworkSettings;
    analytics = &pelkoAnalytics;
}

void AdServiceInstaller::InstallBindings(engine::Container& container) {
    PelkoLog::Log("AdServiceInstaller", "Mediation Type: " + kMediation);
    analytics->SetUserProperty("mediation_type", kMediation);

    const AdUnitDetails& units = settings->MaxSdkAdUnits();
    container.BindInstance(units);
    // The three texts have the same type, so the ad class given as second type argument tells them
    // apart.
    container.BindInstance<std::string, BannerAd>(units.BannerAdUnit.Text());
    container.BindInstance<std::string, PelkoInterstitialAd>(units.InterstitialAdUnit.Text());
    container.BindInstance<std::string, RewardedVideoAd>(units.RewardedVideoAdUnit.Text());

    constexpr bool kAutoFetch = true;
    container.BindInstance<bool, PelkoInterstitialAd>(kAutoFetch);
    container.BindInstance<bool, RewardedVideoAd>(kAutoFetch);

    // CurrentDomain returns by value, so the erase below trims a local copy and leaves the
    // registry whole.
    AppDomain modules = CurrentDomain();
    std::erase_if(modules,
                  [](const CodeModule& codeModule) { return !Contains(codeModule.name, kMediation); });
    BindToAdapter<BannerAd>(container, modules);
    BindToAdapter<PelkoInterstitialAd>(container, modules);
    BindToAdapter<RewardedVideoAd>(container, modules);
    BindToAdapter<AdService>(container, modules);
}

}  // namespace framework
