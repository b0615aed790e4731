/*
 * Sends app events to the social analytics service, or holds them in a queue that lives in the run
 * state until the service is up. Init starts the service, and its callback applies the consent,
 * activates the app and flushes the queue. LogAppEvent chooses between sending and queueing by
 * asking the service itself, and SetConsent decides whether events are taken at all.
 */
#include "framework/services/analytics/facebook_wrapper.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "framework/core/common/pelko_log.h"
#include "sdk/analytics.h"
#include "sdk/json.h"
#include "sdk/services.h"

namespace framework {
namespace {

constexpr float kInitTimeLimit = 5;

struct FacebookState {
    // Starts as true, so events logged before the consent is known are queued and not lost.
    bool isEnabled = true;
    bool consent = false;
    bool isAdvertiserTrackingEnabled = false;
    // Tells that the callback has run, whether or not the service started.
    bool isInitComplete = false;
    std::vector<std::unique_ptr<FacebookWrapper::FacebookEvent>> QueuedEvents;
};

FacebookState& State() {
    return engine::RunState<FacebookState>();
}

sdk::SocialAnalytics& Sdk() {
    return sdk::Service<sdk::SocialAnalytics>();
}

std::string ToJson(const FacebookWrapper::AppEvent& event) {
    return sdk::WriteJson({{"logEvent", event.logEvent},
                           {"valueToSum", sdk::ToJson(event.valueToSum)},
                           {"parameters", sdk::ToJson(event.parameters)}});
}

void Activate() {
    engine::Log::Info(
        "[PelkoFramework] Facebook Advertiser Tracking setting is not applicable on Android platform.");
    Sdk().settings.collectsAdvertiserId = true;
    engine::Log::Info("[PelkoFramework] Facebook Advertiser ID Collection is set to: {}!", sdk::ToText(true));
    Sdk().settings.dataProcessingOptions.clear();
    // Has to come before the flush: a refusal empties the queue here, so the events gathered so
    // far are not sent.
    FacebookWrapper::SetConsent(State().consent);
    Sdk().ActivateApp();

    engine::Log::Info("[PelkoFramework] Facebook initialized, tracking pending events: {}",
                      State().QueuedEvents.size());
    // The queue is swapped for an empty one first, so an event that is queued during the loop
    // cannot invalidate the iteration.
    for (const auto& event : std::exchange(State().QueuedEvents, {})) event->Track();
}

void InitCallback() {
    if (Sdk().IsInitialized()) {
        Activate();
    } else {
        engine::Log::Info("[PelkoFramework] Facebook failed to initialize!");
    }
    // Also set after a failure, so that Init stops waiting at once and does not use up its time
    // limit.
    State().isInitComplete = true;
}

}  // namespace

void FacebookWrapper::AppEvent::Track() const {
    // The catch is for a single event, so one that fails does not stop the flush of those behind
    // it.
    try {
        Sdk().LogAppEvent(logEvent, valueToSum, parameters);
    } catch (const std::exception& error) {
        PelkoLog::Log("FacebookWrapper", error.what());
    }
}

engine::Task<bool> FacebookWrapper::Init(bool consent, bool isAdvertiserTrackingEnabled) {
    FacebookState& state = State();
    // Cleared on each call, so that the wait below cannot end on the result of an earlier one.
    state.isInitComplete = false;
    state.consent = consent;
    state.isAdvertiserTrackingEnabled = isAdvertiserTrackingEnabled;
    // After a refusal through SetConsent the service is not started, and the result only tells
    // whether it already runs.
    if (!state.isEnabled) co_return Sdk().IsInitialized();

    if (Sdk().IsInitialized()) {
        // The callback runs at once here, so the loop below ends without waiting a frame.
        InitCallback();
    } else {
        Sdk().Init(InitCallback, [](bool) {});
    }
    // The limit counts frame time: at 0.5 s a frame the wait ends after ten frames. The callback
    // uses only the run state, so it can still run after this task has ended.
    for (float waited = 0; !state.isInitComplete && waited < kInitTimeLimit;
         waited += engine::Time::Delta()) {
        co_await engine::NextFrame();
    }
    co_return Sdk().IsInitialized();
}

void FacebookWrapper::LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                                  const sdk::Parameters& parameters) {
    if (!State().isEnabled) return;
    auto event = std::make_unique<AppEvent>();
    event->logEvent = logEvent;
    event->valueToSum = valueToSum;
    event->parameters = parameters;
    if (Sdk().IsInitialized()) {
        engine::Log::Info("[PelkoFramework] Facebook event sent => AppEvent:{}", ToJson(*event));
        event->Track();
    } else {
        engine::Log::Info("[PelkoFramework] Facebook event queued => AppEvent:{}", ToJson(*event));
        State().QueuedEvents.push_back(std::move(event));
    }
}

void FacebookWrapper::SetConsent(bool consent) {
    State().consent = consent;
    State().isEnabled = consent;
    if (!consent) State().QueuedEvents.clear();
    Sdk().settings.logsAppEventsAutomatically = consent;
    engine::Log::Info("[PelkoFramework] {} Facebook. Consent:{}!", consent ? "Enabling" : "Disabling",
                      sdk::ToText(consent));
}

}  // namespace framework
