/*
 * Forwards event tokens, ad revenue and id requests to the attribution service and keeps no state
 * of its own. Init hands over the configuration, while the other calls fetch the service through
 * Sdk and pass their arguments on without checking here that Init has run.
 */
#include "framework/services/analytics/adjust_wrapper.h"

#include "framework/core/settings/pelko_framework_settings.h"
#include "sdk/attribution.h"
#include "sdk/services.h"

namespace framework {
namespace {

constexpr const char* kCurrency = "USD";

sdk::Attribution& Sdk() {
    return sdk::Service<sdk::Attribution>();
}

// Only an empty id becomes the text "null", so a caller such as PelkoAnalytics::Init can put the
// result straight into a user property.
std::string OrNull(const std::string& id) {
    return id.empty() ? "null" : id;
}

}  // namespace

void AdjustWrapper::Init() {
    // The environment is fixed to production, so runs of a test build are reported there as well.
    Sdk().Start({.appToken = PelkoFrameworkSettings::LoadAsset()->AdjustKeys.AppToken.Text(),
                 .environment = sdk::AttributionConfig::Environment::Production,
                 .suppressesLog = true,
                 .sendsInBackground = true,
                 .tracksPreinstalls = true});
}

void AdjustWrapper::TrackEvent(const std::string& eventToken) {
    Sdk().TrackEvent(eventToken);
}

void AdjustWrapper::TrackMaxAdRevenue(double revenue, const std::string& networkName,
                                      const std::string& adUnit, const std::string& placement) {
    Sdk().TrackAdRevenue({"applovin_max_sdk", revenue, kCurrency, networkName, adUnit, placement});
}

void AdjustWrapper::TrackIronsourceAdRevenue(double revenue, const std::string& networkName,
                                             const std::string& adUnit, const std::string& placement) {
    Sdk().TrackAdRevenue({"ironsource_sdk", revenue, kCurrency, networkName, adUnit, placement});
}

void AdjustWrapper::TrackBeaconAdRevenue(double revenue, const std::string& networkName,
                                         const std::string& adUnit, const std::string& placement) {
    Sdk().TrackAdRevenue({"mopub", revenue, kCurrency, networkName, adUnit, placement});
}

void AdjustWrapper::TrackMopubAdRevenue(const std::string& payload) {
    // The payload goes on unparsed, so neither an amount nor kCurrency is added here.
    Sdk().TrackAdRevenue("mopub", payload);
}

std::string AdjustWrapper::GetAdjustDeviceId() {
    return OrNull(Sdk().DeviceId());
}

std::string AdjustWrapper::GetIDFA() {
    return OrNull(Sdk().AdvertisingId());
}

}  // namespace framework
