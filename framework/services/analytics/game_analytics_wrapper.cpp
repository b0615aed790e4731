/*
 * Builds progress and design events and sends them to the progression analytics service, or queues
 * them in the run state until the service has started. PrepareGameAnalytics writes the keys and
 * quiet defaults into the service settings, then Init applies the consent, starts the service and
 * flushes the queue. SetConsent can be called at any time and decides whether new events are
 * accepted.
 */
#include "framework/services/analytics/game_analytics_wrapper.h"

#include <fmt/format.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/run_state.h"
#include "framework/core/common/pelko_log.h"
#include "framework/core/common/text.h"
#include "framework/core/settings/pelko_framework_settings.h"
#include "sdk/json.h"
#include "sdk/services.h"

namespace framework {
namespace {

using EventPointer = std::unique_ptr<GameAnalyticsWrapper::GameAnalyticsEvent>;

struct GameAnalyticsState {
    // Starts as true, so events tracked before the consent is known reach the queue.
    bool isEnabled = true;
    bool consent = false;
    bool isAdvertiserTrackingEnabled = false;
    bool isInitialized = false;
    std::vector<EventPointer> QueuedEvents;
};

GameAnalyticsState& State() {
    return engine::RunState<GameAnalyticsState>();
}

sdk::ProgressionAnalytics& Sdk() {
    return sdk::Service<sdk::ProgressionAnalytics>();
}

void Log(const std::string& message) {
    PelkoLog::Log("GameAnalyticsWrapper", message);
}

// Takes ownership of the event. When the service is ready the event is sent and then destroyed on
// return, otherwise it moves to the end of the queue, which keeps the order. The JSON serves the
// log line only; what is sent comes from the event's own fields.
void SendOrQueue(EventPointer event, std::string_view kind, const sdk::Json& json) {
    const bool isReady = State().isInitialized;
    Log(fmt::format("GameAnalytics event {} => {}:{}", isReady ? "sent" : "queued", kind,
                    sdk::WriteJson(json)));
    if (isReady) {
        event->Track();
    } else {
        State().QueuedEvents.push_back(std::move(event));
    }
}

}  // namespace

void GameAnalyticsWrapper::ProgressEvent::Track() const {
    // Catching here, for one event, lets the flush in Init go on with the next.
    try {
        Sdk().AddProgressionEvent(status, progress, score, customFields);
    } catch (const std::exception& error) {
        Log(error.what());
    }
}

void GameAnalyticsWrapper::DesignEvent::Track() const {
    try {
        Sdk().AddDesignEvent(eventName, eventValue, customFields);
    } catch (const std::exception& error) {
        Log(error.what());
    }
}

// Must not run after Init, because it would turn off again the submit flags that SetConsent has
// set.
void GameAnalyticsWrapper::PrepareGameAnalytics(const PelkoFrameworkSettings& settings) {
    Log("Preparing GameAnalytics!");
    // Trimmed, so that blanks around a key pasted into the settings do not become part of it.
    const sdk::ProgressionAnalytics::Keys keys{Trim(settings.GameAnalyticsKeys.GameKey.Text()),
                                               Trim(settings.GameAnalyticsKeys.SecretKey.Text())};
    sdk::ProgressionAnalytics::Settings& service = Sdk().settings;
    service.platforms[engine::Platform::IPhone] = keys;
    // The iPhone keys are written on every platform, but the Android entry exists only on an
    // Android device. Elsewhere an entry left in the settings is removed.
    if (engine::Device::Info().platform == engine::Platform::Android) {
        service.platforms[engine::Platform::Android] = keys;
    } else {
        service.platforms.erase(engine::Platform::Android);
    }
    service.usesApplicationBuildNumber = true;
    // These three stay off until SetConsent sets them to the user's choice.
    service.submitsAverageFps = false;
    service.submitsCriticalFps = false;
    service.submitsErrors = false;
    service.logsInfoInBuilds = false;
    service.logsInfoInEditor = false;
}

engine::Task<bool> GameAnalyticsWrapper::Init(bool consent, bool isAdvertiserTrackingEnabled) {
    GameAnalyticsState& state = State();
    state.isAdvertiserTrackingEnabled = isAdvertiserTrackingEnabled;
    // Comes before the start for two reasons: the service starts with the submit flags already
    // matching the consent, and a refusal empties the queue and clears isEnabled, so the block
    // below is skipped.
    SetConsent(consent);
    if (state.isEnabled && !state.isInitialized) {
        Sdk().Initialize();
        Log(fmt::format("GameAnalytics initialized, tracking pending events: {}", state.QueuedEvents.size()));
        // The queue is emptied before the first event is sent, and the vector taken out of it
        // destroys the events after the loop.
        for (const EventPointer& event : std::exchange(state.QueuedEvents, {})) event->Track();
        state.isInitialized = true;
    }
    // Tells whether the service has started, not whether there is consent: a later call with a
    // refusal still gives true. The body never suspends.
    co_return state.isInitialized;
}

void GameAnalyticsWrapper::TrackProgressEvent(sdk::ProgressionStatus status, const std::string& progress,
                                              std::optional<int> score, const sdk::Parameters& customFields) {
    // After a refusal the event is dropped here, before anything is built or logged.
    if (!State().isEnabled) return;
    auto event = std::make_unique<ProgressEvent>();
    event->status = status;
    event->progress = progress;
    event->score = score;
    event->customFields = customFields;
    // The label differs only in the log line, and the status is logged there as its number.
    SendOrQueue(std::move(event), State().isInitialized ? "progressEvent" : "ProgressEvent",
                {{"status", static_cast<int>(status)},
                 {"progress", progress},
                 {"score", sdk::ToJson(score)},
                 {"customFields", sdk::ToJson(customFields)}});
}

void GameAnalyticsWrapper::TrackDesignEvent(const std::string& eventName, std::optional<float> eventValue,
                                            const sdk::Parameters& customFields) {
    if (!State().isEnabled) return;
    auto event = std::make_unique<DesignEvent>();
    event->eventName = eventName;
    event->eventValue = eventValue;
    event->customFields = customFields;
    SendOrQueue(std::move(event), "DesignEvent",
                {{"eventName", eventName},
                 {"eventValue", sdk::ToJson(eventValue)},
                 {"customFields", sdk::ToJson(customFields)}});
}

void GameAnalyticsWrapper::SetConsent(bool consent) {
    State().consent = consent;
    // Takes effect without a restart: after a refusal new events are dropped, and a later consent
    // lets them through again, though the cleared ones are gone.
    State().isEnabled = consent;
    if (!consent) State().QueuedEvents.clear();
    sdk::ProgressionAnalytics::Settings& service = Sdk().settings;
    service.submitsAverageFps = consent;
    service.submitsCriticalFps = consent;
    service.submitsErrors = consent;
    Log(fmt::format("{} GameAnalytics. Consent:{}!", consent ? "Enabling" : "Disabling",
                    sdk::ToText(consent)));
}

}  // namespace framework
