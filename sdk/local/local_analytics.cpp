/*
 * Turns reports to the analytics, attribution and crash services into EventLog entries under each
 * service's id. Event analytics and the crash reporter first check their collecting switch,
 * progression events check the service's mode, and the rest record at once. Social analytics and
 * attribution also wait for an answer at the start; it sets the flag behind IsInitialized and the
 * device ids, but recording does not wait for it.
 */
#include "sdk/local/local_analytics.h"

#include <array>
#include <stdexcept>

#include "sdk/local/event_log.h"

namespace sdk {
namespace {

void Record(ServiceId service, const std::string& name, const Parameters& params = {}) {
    EventLog::Current().Record(service, name, params);
}

// An event's own parameter of the same name wins.
template <class T>
Parameters With(Parameters params, const std::string& key, const std::optional<T>& value) {
    // An absent value adds nothing, so a progression without a score has no `score` parameter,
    // rather than a zero. `params` is this function's own copy, and the caller's stays unchanged.
    if (value && !params.Find(key)) params.Add(key, *value);
    return params;
}

void RecordProgression(const std::string& name, const Parameters& params) {
    // The check comes before the recording, so a refused event leaves no entry. Every other mode
    // records at once.
    if (ModeOf(ServiceId::GameAnalytics) == ServiceMode::Failing)
        throw std::runtime_error("The event was refused.");
    Record(ServiceId::GameAnalytics, name, params);
}

}  // namespace

void LocalEventAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    if (isCollecting) Record(ServiceId::Firebase, name, parameters);
}

void LocalEventAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    // Goes through LogEvent so that the collection switch covers it too. The property's name
    // becomes the parameter's key: `level` set to `3` gives `level` = `3`.
    LogEvent("user_property", {{name, value}});
}

void LocalSocialAnalytics::Init(std::function<void()> onComplete, std::function<void(bool)> /*onHideGame*/) {
    Start(std::move(onComplete));
}

engine::Task<> LocalSocialAnalytics::Start(std::function<void()> onComplete) {
    isInitialized = co_await AnswerFrom(ServiceId::Facebook);
    // Runs after the flag is set, so the callback can read IsInitialized. It runs after a refusal
    // as well, and must hold a function, since calling an empty one throws.
    onComplete();
}

void LocalSocialAnalytics::ActivateApp() {
    Record(ServiceId::Facebook, "activate_app");
}

void LocalSocialAnalytics::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                       const Parameters& parameters) {
    Record(ServiceId::Facebook, name, With(parameters, "valueToSum", valueToSum));
}

void LocalProgressionAnalytics::Initialize() {
    // Calls Record directly, so the session start is recorded even while the service refuses
    // progression events.
    Record(ServiceId::GameAnalytics, "session_start");
}

void LocalProgressionAnalytics::AddProgressionEvent(ProgressionStatus status, const std::string& progression,
                                                    std::optional<int> score,
                                                    const Parameters& customFields) {
    // The status value is the index, so 1 gives "Start" and the names must keep the enum's order.
    // A value past the last name makes `at` throw.
    constexpr std::array kStatusNames{"Undefined", "Start", "Complete", "Fail"};
    Parameters params =
        With(customFields, "status", std::optional(kStatusNames.at(static_cast<size_t>(status))));
    params = With(params, "progression", std::optional(progression));
    RecordProgression("progression", With(params, "score", score));
}

void LocalProgressionAnalytics::AddDesignEvent(const std::string& name, std::optional<float> value,
                                               const Parameters& customFields) {
    RecordProgression(name, With(customFields, "eventValue", value));
}

void LocalAttribution::Start(const AttributionConfig& config) {
    const bool isProduction = config.environment == AttributionConfig::Environment::Production;
    Record(ServiceId::Adjust, "start", {{"environment", isProduction ? "production" : "sandbox"}});
    // Not awaited: Start can return before the service has answered, and events may be tracked in
    // the meantime.
    Identify();
}

engine::Task<> LocalAttribution::Identify() {
    knowsDevice = co_await AnswerFrom(ServiceId::Adjust);
}

void LocalAttribution::TrackEvent(const std::string& eventToken) {
    Record(ServiceId::Adjust, "event", {{"eventToken", eventToken}});
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    Record(ServiceId::Adjust, "ad_revenue",
           {{"source", revenue.source},
            {"revenue", revenue.revenue},
            {"currency", revenue.currency},
            {"network", revenue.network},
            {"adUnit", revenue.adUnit},
            {"placement", revenue.placement}});
}

void LocalAttribution::TrackAdRevenue(const std::string& source, const std::string& payload) {
    // The payload is recorded as it came, without being parsed into the separate fields of the
    // other overload.
    Record(ServiceId::Adjust, "ad_revenue", {{"source", source}, {"payload", payload}});
}

std::string LocalAttribution::DeviceId() const {
    // The device's id is given only once the service has agreed; before the answer, and after a
    // refusal, the caller gets the fallback.
    return knowsDevice ? engine::Device::Info().uniqueId : "";
}

std::string LocalAttribution::AdvertisingId() const {
    return knowsDevice ? engine::Device::Info().advertisingId : "";
}

void LocalCrashReporter::Log(const std::string& message) {
    // A message that comes while collection is off is dropped, not held back for later.
    if (isCollecting) Record(ServiceId::Crashlytics, "log", {{"message", message}});
}

void LocalCrashReporter::LogException(const std::exception& exception) {
    if (!isCollecting) return;
    Parameters params{{"message", exception.what()}, {"userId", userId}};
    // The prefix keeps custom keys apart from the fixed ones: a custom `message` becomes
    // `key.message` and does not clash with the exception's text.
    for (const auto& [key, value] : customKeys) params.Add("key." + key, value);
    Record(ServiceId::Crashlytics, "non_fatal", params);
}

}  // namespace sdk
