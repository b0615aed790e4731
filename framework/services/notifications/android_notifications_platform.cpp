/*
 * Carries out the common notification operations through the device's notification center.
 * Notifications made here start in the default channel, are filled in by the caller and are then
 * sent with ScheduleNotification, which records the id and marks them as scheduled. In the other
 * direction, what the center reports is wrapped in a new object and raised as
 * NotificationReceived, from construction until Dispose.
 */
#include "framework/services/notifications/android_notifications_platform.h"

#include "framework/services/notifications/android_game_notification.h"
#include "sdk/services.h"

namespace framework {
namespace {

sdk::NotificationCenter& Center() {
    return sdk::Service<sdk::NotificationCenter>();
}

}  // namespace

AndroidNotificationsPlatform::AndroidNotificationsPlatform() {
    Center().received.Add(*this, [this](const sdk::SentNotification& sent) {
        // Listeners get a fresh wrapper and not the object that was scheduled, so they have to
        // match the two by id.
        NotificationReceived.Raise(std::make_shared<AndroidGameNotification>(sent));
    });
}

void AndroidNotificationsPlatform::Dispose() {
    Center().received.Remove(*this);
}

bool AndroidNotificationsPlatform::AreNotificationsEnabled(const std::optional<std::string>& channel) {
    return Center().AreEnabled(channel);
}

void AndroidNotificationsPlatform::RegisterChannel(const GameNotificationChannel& channel) {
    // The enums are passed on as their numbers: Popup becomes importance 4 and Secret becomes
    // visibility -1. Designated initializers must keep the order in which the fields are declared.
    sdk::NotificationChannel registered{.id = channel.Id,
                                        .name = channel.Name,
                                        .description = channel.Description,
                                        .importance = static_cast<int>(channel.Style),
                                        .bypassesDoNotDisturb = channel.HighPriority,
                                        .showsBadge = channel.ShowsBadge,
                                        .showsLights = channel.ShowLights,
                                        .vibrates = channel.Vibrates,
                                        .lockScreenVisibility = static_cast<int>(channel.Privacy)};
    // Without a pattern the field is left unset, which differs from setting an empty one.
    if (const auto& pattern = channel.VibrationPattern) {
        registered.vibrationPattern.emplace(pattern->begin(), pattern->end());
    }
    Center().RegisterChannel(registered);
}

NotificationPointer AndroidNotificationsPlatform::CreateNotification() {
    auto notification = std::make_shared<AndroidGameNotification>();
    // Takes the value of DefaultChannelId at this moment; a later change does not reach
    // notifications that already exist.
    notification->SetGroup(DefaultChannelId);
    return notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(IGameNotification* gameNotification) {
    if (!gameNotification) throw std::invalid_argument("The argument \"gameNotification\" must not be null.");
    // Only this class carries the record that the center needs, so another implementation of the
    // interface is refused.
    auto* notification = dynamic_cast<AndroidGameNotification*>(gameNotification);
    if (!notification) {
        throw std::logic_error(
            "Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
    }
    if (const std::optional<int> id = notification->Id()) {
        Center().SendWithId(notification->Record(), notification->Group(), *id);
    } else {
        // Without an id the center chooses one. It is stored so that the caller can later cancel
        // or dismiss the notification by it.
        notification->SetId(Center().Send(notification->Record(), notification->Group()));
    }
    // Comes last, so that a send that throws leaves the notification unscheduled.
    notification->OnScheduled();
}

void AndroidNotificationsPlatform::CancelNotification(int id) {
    Center().CancelScheduled(id);
}

void AndroidNotificationsPlatform::DismissNotification(int id) {
    Center().RemoveDisplayed(id);
}

void AndroidNotificationsPlatform::CancelAllScheduledNotifications() {
    Center().CancelAllScheduled();
}

void AndroidNotificationsPlatform::DismissAllDisplayedNotifications() {
    Center().RemoveAllDisplayed();
}

NotificationPointer AndroidNotificationsPlatform::GetLastNotification() {
    const std::optional<sdk::SentNotification> last = Center().LastNotification();
    // Null tells the caller that the center has no last notification to report.
    return last ? std::make_shared<AndroidGameNotification>(*last) : nullptr;
}

}  // namespace framework
