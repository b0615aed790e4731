#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"
#include "sdk/parameters.h"

namespace framework {

// Queues events until its service has started, then hands them over in order. Without consent it
// drops them.
class FacebookWrapper {
public:
    struct FacebookEvent {
        virtual ~FacebookEvent() = default;
        // A failure is logged and swallowed.
        virtual void Track() const = 0;
    };

    struct AppEvent : FacebookEvent {
        std::string logEvent;
        std::optional<float> valueToSum;
        sdk::Parameters parameters;

        void Track() const override;
    };

    // Whether the service started within 5 s. If it starts later, the queue is still flushed.
    static engine::Task<bool> Init(bool consent, bool isAdvertiserTrackingEnabled);
    static void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                            const sdk::Parameters& parameters = {});
    static void SetConsent(bool consent);
};

}  // namespace framework
