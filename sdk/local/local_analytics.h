/*
 * Declares the reporting services with the little state that decides what they record. Collection
 * starts switched on for event analytics but off for the crash reporter. Social analytics and
 * attribution each run a coroutine at the start and keep its answer in a flag.
 */
#pragma once

#include "engine/core/task.h"
#include "sdk/analytics.h"
#include "sdk/attribution.h"
#include "sdk/crash_reporter.h"

// The services that only take reports. Each records them in the EventLog, and never records a key.
namespace sdk {

class LocalEventAnalytics : public EventAnalytics {
public:
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    // Affects only what is logged from now on; entries already made stay.
    void SetCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }

private:
    bool isCollecting = true;
};

class LocalSocialAnalytics : public SocialAnalytics, public engine::Trackable {
public:
    // `onHideGame` is ignored. `onComplete` runs once the service answers, whether it agrees or
    // refuses.
    void Init(std::function<void()> onComplete, std::function<void(bool)> onHideGame) override;
    // False both before the answer and after a refusal, so it cannot tell the two apart.
    bool IsInitialized() const override { return isInitialized; }
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const Parameters& parameters) override;

private:
    engine::Task<> Start(std::function<void()> onComplete);

    bool isInitialized = false;
};

// While it is failing, it throws at every event.
class LocalProgressionAnalytics : public ProgressionAnalytics {
public:
    void Initialize() override;
    void AddProgressionEvent(ProgressionStatus status, const std::string& progression,
                             std::optional<int> score, const Parameters& customFields) override;
    void AddDesignEvent(const std::string& name, std::optional<float> value,
                        const Parameters& customFields) override;
};

class LocalAttribution : public Attribution, public engine::Trackable {
public:
    void Start(const AttributionConfig& config) override;
    void TrackEvent(const std::string& eventToken) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    // Recorded under the same event name as the other overload, so a reader of the log tells them
    // apart by their parameters.
    void TrackAdRevenue(const std::string& source, const std::string& payload) override;
    std::string DeviceId() const override;
    std::string AdvertisingId() const override;

private:
    engine::Task<> Identify();

    // Holds back both ids until Identify has its answer.
    bool knowsDevice = false;
};

class LocalCrashReporter : public CrashReporter {
public:
    void SetCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }
    // The user id and the custom keys are kept even while collection is off, and go into
    // exceptions that are logged once it is on.
    void SetUserId(const std::string& id) override { userId = id; }
    // A later value for the same key replaces the earlier one.
    void SetCustomKey(const std::string& key, const std::string& value) override { customKeys[key] = value; }
    void Log(const std::string& message) override;
    void LogException(const std::exception& exception) override;

private:
    bool isCollecting = false;
    std::string userId;
    // Sorted by key, so reports list the keys in the same order however they were set.
    std::map<std::string, std::string> customKeys;
};

}  // namespace sdk
