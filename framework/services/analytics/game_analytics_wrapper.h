#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"
#include "sdk/analytics.h"

namespace framework {

class PelkoFrameworkSettings;

// Queues events until Init has started its service, then hands them over in order. Without consent it
// drops them.
class GameAnalyticsWrapper {
public:
    struct GameAnalyticsEvent {
        virtual ~GameAnalyticsEvent() = default;
        // A failure is logged and swallowed.
        virtual void Track() const = 0;

        sdk::Parameters customFields;
    };

    struct ProgressEvent : GameAnalyticsEvent {
        sdk::ProgressionStatus status = sdk::ProgressionStatus::Undefined;
        std::string progress;
        std::optional<int> score;

        void Track() const override;
    };

    struct DesignEvent : GameAnalyticsEvent {
        std::string eventName;
        std::optional<float> eventValue;

        void Track() const override;
    };

    // Gives the service its keys. Comes before Init.
    static void PrepareGameAnalytics(const PelkoFrameworkSettings& settings);
    static engine::Task<bool> Init(bool consent, bool isAdvertiserTrackingEnabled);
    static void TrackProgressEvent(sdk::ProgressionStatus status, const std::string& progress,
                                   std::optional<int> score, const sdk::Parameters& customFields = {});
    static void TrackDesignEvent(const std::string& eventName, std::optional<float> eventValue,
                                 const sdk::Parameters& customFields = {});
    static void SetConsent(bool consent);
};

}  // namespace framework
