/*
 * Abstract interfaces through which callers report events: each call passes a name or status, with
 * Parameters for the details, and the implementation does the sending. The social and progression
 * services also have a start call and a public `settings` member. Those settings are plain fields,
 * so changing one notifies nobody.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/device.h"
#include "sdk/parameters.h"

// The three services that take events.
namespace sdk {

// The backend's own analytics.
class EventAnalytics {
public:
    virtual ~EventAnalytics() = default;

    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
};

// The social network's app events.
class SocialAnalytics {
public:
    struct Settings {
        // Both switches start off, so collecting and automatic logging have to be asked for.
        bool collectsAdvertiserId = false;
        bool logsAppEventsAutomatically = false;
        std::vector<std::string> dataProcessingOptions;
    };

    virtual ~SocialAnalytics() = default;

    // Calls `onComplete` later, whether or not it succeeded; `onHideGame` when its own interface comes or
    // goes.
    virtual void Init(std::function<void()> onComplete, std::function<void(bool)> onHideGame) = 0;
    // `onComplete` also follows a failed Init, so this is what tells the two outcomes apart.
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    // No `valueToSum` is different from a value of 0.
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const Parameters& parameters) = 0;

    Settings settings;
};

enum class ProgressionStatus { Undefined, Start, Complete, Fail };

// Level progression and design events.
class ProgressionAnalytics {
public:
    struct Keys {
        std::string gameKey;
        std::string secretKey;
    };

    struct Settings {
        // A platform without keys has no entry. Look it up with find: operator[] would insert an
        // empty pair.
        std::map<engine::Platform, Keys> platforms;
        bool usesApplicationBuildNumber = false;
        // Unlike the social settings, reporting here is on until it is switched off.
        bool submitsAverageFps = true;
        bool submitsCriticalFps = true;
        bool submitsErrors = true;
        bool logsInfoInBuilds = true;
        bool logsInfoInEditor = true;
    };

    virtual ~ProgressionAnalytics() = default;

    virtual void Initialize() = 0;
    virtual void AddProgressionEvent(ProgressionStatus status, const std::string& progression,
                                     std::optional<int> score, const Parameters& customFields) = 0;
    virtual void AddDesignEvent(const std::string& name, std::optional<float> value,
                                const Parameters& customFields) = 0;

    Settings settings;
};

}  // namespace sdk
