/*
 * Writes a notification as JSON through its interface, so it works for any platform's class, and
 * checks the notification that a queue entry is built on.
 */
#include "framework/services/notifications/game_notification.h"

#include <stdexcept>

#include "sdk/json.h"
#include "sdk/timestamp.h"

namespace framework {
namespace {

// A missing time becomes a JSON null, and a present one a count of seconds: midnight UTC on 2
// January 1970 gives 86400.
sdk::Json TimeToJson(const std::optional<DateTime>& time) {
    if (!time) return nullptr;
    return sdk::SecondsSince1970(*time);
}

}  // namespace

std::string ToJson(const IGameNotification& notification) {
    return sdk::WriteJson({{"Id", sdk::ToJson(notification.Id())},
                           {"Title", notification.Title()},
                           {"Body", notification.Body()},
                           {"Subtitle", sdk::ToJson(notification.Subtitle())},
                           {"Data", notification.Data()},
                           {"Group", notification.Group()},
                           {"BadgeNumber", sdk::ToJson(notification.BadgeNumber())},
                           {"ShouldAutoCancel", notification.ShouldAutoCancel()},
                           {"DeliveryTime", TimeToJson(notification.DeliveryTime())},
                           {"Scheduled", notification.Scheduled()},
                           {"SmallIcon", notification.SmallIcon()},
                           {"LargeIcon", notification.LargeIcon()}});
}

PendingNotification::PendingNotification(NotificationPointer notification)
    : Notification(std::move(notification)) {
    // Tests the member and not the parameter, which differs from it only in case: the parameter
    // has been moved from and is null by now.
    if (!Notification) throw std::invalid_argument("The argument \"notification\" must not be null.");
}

}  // namespace framework
