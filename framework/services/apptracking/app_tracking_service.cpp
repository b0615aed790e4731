/*
 * Keeps the tracking answer in preferences and drives the prompt when none is stored. Init either
 * returns the stored answer at once or waits on Show, which opens the native prompt and hands out
 * a task that the prompt's callback completes. The stored flag, not the stored result, decides
 * whether to ask.
 */
#include "framework/services/apptracking/app_tracking_service.h"

#include "engine/platform/preferences.h"
#include "framework/services/apptracking/native_popups.h"

namespace framework {
namespace {

constexpr const char* kDidShowKey = "didShownAppTracking";
constexpr const char* kResultKey = "PelkoGames.Framework.AppTrackingResult";

}  // namespace

AppTrackingResult AppTrackingService::trackingResult() const {
    return static_cast<AppTrackingResult>(engine::Preferences::GetInt(kResultKey));
}

engine::Task<AppTrackingResult> AppTrackingService::Init() {
    didShowAppTracking = engine::Preferences::GetInt(kDidShowKey);
    if (didShowAppTracking == 1) co_return trackingResult();
    co_return co_await Show();
}

engine::Task<AppTrackingResult> AppTrackingService::Show() {
    completionSource = {};
    // Subscribed before Create, so that an answer cannot arrive before there is a listener.
    iOSAppTrackingPopup::OnAppTrackingCompleted().Add(*this,
                                                      &AppTrackingService::OnNativeAppTrackingPopupComplete);
    iOSAppTrackingPopup::Create();
    return completionSource.GetTask();
}

void AppTrackingService::OnNativeAppTrackingPopupComplete(AppTrackingResult result) {
    iOSAppTrackingPopup::OnAppTrackingCompleted().Remove(*this);
    // NotDetermined is not stored, so the next Init asks again.
    if (result != AppTrackingResult::NotDetermined) {
        engine::Preferences::SetInt(kDidShowKey, 1);
        engine::Preferences::SetInt(kResultKey, static_cast<int>(result));
    }
    completionSource.Complete(result);
}

}  // namespace framework
