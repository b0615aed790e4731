/*
 * Passes events, user properties and the consent to the event analytics service once a flag in the
 * run state says that it is ready. FirebaseAppWrapper::Init sets that flag after its dependency
 * check, and the calls that reach the service test it first.
 */
#include "framework/services/analytics/firebase_analytics_wrapper.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "sdk/analytics.h"
#include "sdk/backend_app.h"
#include "sdk/services.h"

namespace framework {
namespace {

struct EventAnalyticsState {
    bool isInitialized = false;
};

sdk::EventAnalytics& Sdk() {
    return sdk::Service<sdk::EventAnalytics>();
}

}  // namespace

bool FirebaseAnalyticsWrapper::IsInitialized() {
    return engine::RunState<EventAnalyticsState>().isInitialized;
}

void FirebaseAnalyticsWrapper::SetInitialized(bool isInitialized) {
    engine::RunState<EventAnalyticsState>().isInitialized = isInitialized;
}

void FirebaseAnalyticsWrapper::LogAppEvent(const std::string& key, const sdk::Parameters& parameters) {
    if (!IsInitialized()) return;
    // The values are converted into a new set of parameters, so the caller's set keeps its types
    // for the other services.
    sdk::Parameters texts;
    for (const auto& [name, value] : parameters) texts.Add(name, sdk::ToText(value));
    Sdk().LogEvent(key, texts);
}

void FirebaseAnalyticsWrapper::SetUserProperty(const std::string& name, const std::string& value) {
    if (IsInitialized()) Sdk().SetUserProperty(name, value);
}

void FirebaseAnalyticsWrapper::SetUserProperty(const std::string& property) {
    // Needs no check of its own, since LogAppEvent makes it.
    LogAppEvent(property);
}

void FirebaseAnalyticsWrapper::SetSceneView(const std::string& scene) {
    LogAppEvent("screen_view", {{"screen_name", scene}});
}

void FirebaseAnalyticsWrapper::SetConsent(bool consent) {
    // The choice is not stored, so one made before the service is ready has no effect later.
    if (!IsInitialized()) return;
    Sdk().SetCollectionEnabled(consent);
    engine::Log::Info("{} Firebase analytics collection. Consent:{}!", consent ? "Enabling" : "Disabling",
                      sdk::ToText(consent));
}

void FirebaseAnalyticsWrapper::ListenTokenReceived(engine::Trackable& owner,
                                                   std::function<void(std::string)> handler) {
    // The handler goes to the backend app service, not to event analytics, and is registered
    // together with its owner. A handler offered too early is not kept.
    if (IsInitialized()) sdk::Service<sdk::BackendApp>().tokenReceived.Add(owner, std::move(handler));
}

}  // namespace framework
