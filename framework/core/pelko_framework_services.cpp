// The facade's members for analytics, notifications, rating and the device.

#include <exception>

#include "engine/platform/device.h"
#include "framework/core/common/app_icon.h"
#include "framework/core/common/pelko_log.h"
#include "framework/core/pelko_framework.h"
#include "framework/services/analytics/firebase_app_wrapper.h"
#include "framework/services/analytics/pelko_analytics.h"
#include "framework/services/notifications/notification_service.h"
#include "framework/services/rating/rating_service.h"

namespace framework {
namespace {

// Looks the service up through the handler on every call and keeps no reference, so a handler that
// is replaced is picked up by the next call. The handler has to be set by then.
PelkoAnalytics& Analytics() {
    return PelkoFramework::frameworkHandler->AnalyticsService();
}

// Follows the same rule as Analytics: nothing is cached, and the handler must be set.
NotificationService& Notifications() {
    return PelkoFramework::frameworkHandler->NotificationService();
}

}  // namespace

void PelkoFramework::SetUserProperty(const std::string& key, const std::optional<std::string>& value) {
    Analytics().SetUserProperty(key, value);
}

void PelkoFramework::TrackLogProgress(const std::string& progress, int status) {
    Analytics().TrackLogProgress(progress, status);
}

void PelkoFramework::TrackCrash(const std::exception& exception) {
    Analytics().TrackCrash(exception);
}

void PelkoFramework::TrackEvent(const std::string& eventName, const sdk::Parameters& parameters) {
    Analytics().TrackEvent(eventName, parameters);
}

void PelkoFramework::SetCurrentScene(const std::string& scene) {
    Analytics().SetCurrentScene(scene);
}

void PelkoFramework::SetCurrentLevelDetails(int levelIndex, const std::string& levelId) {
    Analytics().SetLevelId(levelIndex, levelId);
}

std::string PelkoFramework::GetAdjustId() {
    return Analytics().GetAdjustId();
}

// Asks the Firebase wrapper directly, so unlike the other analytics members this one does not go
// through frameworkHandler.
engine::Task<std::optional<std::string>> PelkoFramework::GetFirebaseInstanceId() {
    return FirebaseAppWrapper::GetInstanceToken();
}

// Creates an empty notification, fills it in, schedules it and then logs it. The id is read last,
// from the same object that was handed to the scheduler.
std::optional<int> PelkoFramework::SendNotification(const std::string& title, const std::string& body,
                                                    engine::Calendar::Instant deliveryTime,
                                                    const std::string& subTitle,
                                                    std::optional<int> badgeNumber, bool reschedule,
                                                    const std::string& smallIcon,
                                                    const std::string& largeIcon) {
    const NotificationPointer notification = Notifications().CreateNotification();
    // Nothing has been scheduled at this point, so an empty answer means there is nothing to
    // cancel later.
    if (!notification) return std::nullopt;
    notification->SetTitle(title);
    notification->SetSubtitle(subTitle);
    notification->SetBody(body);
    // Every notification sent from here goes to the default channel; callers cannot choose
    // another.
    notification->SetGroup(NotificationService::kDefaultChannelId);
    notification->SetDeliveryTime(deliveryTime);
    notification->SetSmallIcon(smallIcon);
    notification->SetLargeIcon(largeIcon);
    // Without a number the setter is not called at all, so the notification keeps the badge value
    // it was created with.
    if (badgeNumber) notification->SetBadgeNumber(badgeNumber);

    // The flag belongs to the object that scheduling returns, not to the notification, so it can
    // only be set after the call.
    Notifications().ScheduleNotification(notification)->Reschedule = reschedule;
    // The notification is already scheduled, so a failure to turn it into JSON must not reach the
    // caller, who would then lose the id. The error text is logged in place of the notification.
    try {
        PelkoLog::Log(TAG, "Notification scheduled: " + ToJson(*notification));
    } catch (const std::exception& error) {
        PelkoLog::Log(TAG, error.what());
    }
    return notification->Id();
}

void PelkoFramework::CancelAllNotification(int notificationId) {
    Notifications().CancelNotification(notificationId);
}

void PelkoFramework::CancelAllNotifications() {
    Notifications().CancelAllNotifications();
}

engine::Task<bool> PelkoFramework::RequestAuthorization() {
    return Notifications().RequestAuthorization();
}

// Checks the handler as well as the service, so a call made before there is a host gives false
// instead of throwing. In that case, or without a rating service, no occasion is counted.
bool PelkoFramework::ReadyToShowRating(bool isPlayerHappy) {
    RatingService* rating = frameworkHandler ? frameworkHandler->RatingService() : nullptr;
    return rating && rating->OnReadyToShowRating(isPlayerHappy);
}

// Does nothing without a rating service, but the handler itself is not checked here and must
// exist.
void PelkoFramework::ForceShowRating() {
    if (RatingService* rating = frameworkHandler->RatingService()) rating->ForceShow();
}

// Needs no handler, as it goes straight to the icon helper.
void PelkoFramework::SetAlternateIcon(const std::string& iconName) {
    iOS::SetAlternateIconName(iconName);
}

bool PelkoFramework::HasInternetReachability() {
    return engine::Device::IsOnline();
}

}  // namespace framework
