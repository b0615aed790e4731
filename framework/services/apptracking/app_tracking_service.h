#pragma once

#include "engine/core/task.h"

namespace framework {

class PelkoFrameworkSettings;

enum class AppTrackingResult { NotDetermined, Restricted, Denied, Authorized };

class IAppTrackingService {
public:
    virtual ~IAppTrackingService() = default;

    // 1 if the last Init found a stored answer.
    virtual int DidShowAppTracking() const = 0;
    virtual AppTrackingResult trackingResult() const = 0;
    virtual engine::Task<AppTrackingResult> Init() = 0;
};

// Asks once for permission to track across apps, and remembers the answer. Where no native side answers
// the prompt, as on Android, a task that has to ask never ends.
class AppTrackingService : public IAppTrackingService, public engine::Trackable {
public:
    explicit AppTrackingService(const PelkoFrameworkSettings&) {}

    int DidShowAppTracking() const override { return didShowAppTracking; }
    AppTrackingResult trackingResult() const override;
    engine::Task<AppTrackingResult> Init() override;
    engine::Task<AppTrackingResult> Show();

private:
    void OnNativeAppTrackingPopupComplete(AppTrackingResult result);

    int didShowAppTracking = 0;
    engine::CompletionSource<AppTrackingResult> completionSource;
};

}  // namespace framework
