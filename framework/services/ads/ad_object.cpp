/*
 * Keeps the state and events that ads of different kinds share, while derived classes supply the
 * network calls. A full-screen ad becomes unavailable when fetched, and its availability event
 * fires only on a real change. Completion hands its result to the handlers of that one show and
 * forgets them.
 */
#include "framework/services/ads/ad_object.h"

#include <fmt/format.h>

#include <utility>

#include "framework/core/common/pelko_log.h"

namespace framework {

AdObject::AdObject(std::string kind, PelkoAnalytics& analytics, std::string mediation, std::string adUnit,
                   std::string placement)
    : AdUnit(std::move(adUnit)),
      Placement(std::move(placement)),
      analytics(analytics),
      kind(std::move(kind)),
      mediation(std::move(mediation)) {}

void AdObject::Destroy() {
    DebugLog("Destroy");
    // The call is virtual, so a full-screen ad also drops its completion and availability handlers
    // here.
    UnregisterEvents();
}

void AdObject::RegisterEvents() {
    DebugLog("RegisterEvents");
}

void AdObject::UnregisterEvents() {
    DebugLog("UnregisterEvents");
    OnAdFailed.Clear();
}

void AdObject::DebugLog(const std::string& message) const {
    PelkoLog::Log(kind,
                  fmt::format("{} - Mediation: {} - AdUnit: {} - {}", kind, mediation, AdUnit, message));
}

FullScreenAd::FullScreenAd(std::string kind, PelkoAnalytics& analytics, std::string mediation,
                           std::string adUnit, bool autofetch)
    : AdObject(std::move(kind), analytics, std::move(mediation), std::move(adUnit), "default"),
      autoFetch(autofetch) {}

void FullScreenAd::Fetch() {
    DebugLog("Fetch");
    // A new fetch makes the ad unavailable until SetLoaded(true) is called.
    SetLoaded(false);
}

void FullScreenAd::AutoFetch() {
    if (autoFetch) {
        Fetch();
    } else {
        DebugLog("AUTOFETCH IS DISABLED. IF THIS IS FOR TEST PURPOSES, IGNORE THIS MESSAGE");
    }
}

void FullScreenAd::UnregisterEvents() {
    AdObject::UnregisterEvents();
    OnComplete.Clear();
    OnAvailabilityChanged.Clear();
}

void FullScreenAd::SetLoaded(bool loaded) {
    // The flag is updated before the event is raised, so handlers that call the base IsLoaded see
    // the new value. Two calls in a row with true raise it once.
    if (std::exchange(isLoaded, loaded) != loaded) OnAvailabilityChanged.Raise(loaded);
}

void FullScreenAd::RaiseCompletion(bool result) {
    // The handlers are moved out before they are called, so one that a handler adds for the next
    // show is neither called now nor lost.
    std::exchange(OnComplete, {}).Raise(result);
}

void FullScreenAd::OnAdExpiredCallback() {
    DebugLog("OnAdExpiredCallback");
    AutoFetch();
}

}  // namespace framework
