/*
 * Defines what the game and a notification platform agree on: the notification, its channel, the
 * queue entry and the platform itself. The platform creates the notifications, callers fill them
 * in through the interface, and the same platform takes them back for scheduling. Incoming
 * notifications arrive through the event NotificationReceived.
 */
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace framework {

using DateTime = std::chrono::system_clock::time_point;

// A local notification, whatever the platform.
class IGameNotification {
public:
    virtual ~IGameNotification() = default;

    // Empty until someone chooses an id: the caller, the queue or the platform when it sends.
    virtual std::optional<int> Id() const = 0;
    virtual void SetId(std::optional<int> value) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(const std::string& value) = 0;
    virtual std::string Body() const = 0;
    virtual void SetBody(const std::string& value) = 0;
    virtual std::optional<std::string> Subtitle() const = 0;
    virtual void SetSubtitle(const std::string& value) = 0;
    virtual std::string Data() const = 0;
    virtual void SetData(const std::string& value) = 0;
    virtual std::string Group() const = 0;
    virtual void SetGroup(const std::string& value) = 0;
    // Empty means that the caller chose no number, which leaves room for automatic numbering; 0
    // counts as a choice.
    virtual std::optional<int> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<int> value) = 0;
    virtual bool ShouldAutoCancel() const = 0;
    virtual void SetShouldAutoCancel(bool value) = 0;
    virtual std::optional<DateTime> DeliveryTime() const = 0;
    // An implementation may refuse an empty value; the Android one throws.
    virtual void SetDeliveryTime(std::optional<DateTime> value) = 0;
    // Whether it has been handed to the platform.
    virtual bool Scheduled() const = 0;
    virtual std::string SmallIcon() const = 0;
    virtual void SetSmallIcon(const std::string& value) = 0;
    virtual std::string LargeIcon() const = 0;
    virtual void SetLargeIcon(const std::string& value) = 0;
};

using NotificationPointer = std::shared_ptr<IGameNotification>;

std::string ToJson(const IGameNotification& notification);

// An entry of the notification queue.
struct PendingNotification {
    // Throws std::invalid_argument without a notification.
    explicit PendingNotification(NotificationPointer notification);

    // Being const, it makes an entry impossible to assign, so queues hold entries by pointer and
    // can still sort and erase.
    const NotificationPointer Notification;
    bool Reschedule = false;
};

// An aggregate that can be filled by position, as the service does with id, name and description.
// Keep those three first, and the defaults below cover the rest.
struct GameNotificationChannel {
    // The numbers of both enums are handed to the platform as they are, so they must not be
    // renumbered.
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    // Empty means that no pattern is passed to the platform.
    std::optional<std::vector<int>> VibrationPattern;
};

class IGameNotificationsPlatform {
public:
    virtual ~IGameNotificationsPlatform() = default;

    virtual NotificationPointer CreateNotification() = 0;
    virtual void ScheduleNotification(IGameNotification* gameNotification) = 0;
    // Cancelling concerns a notification that is still scheduled, dismissing one that is already
    // displayed.
    virtual void CancelNotification(int id) = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    // The one that the game was opened from, or null.
    virtual NotificationPointer GetLastNotification() = 0;
    // The service calls this after emptying its queue, and OnBackground before it sends the
    // queue's entries.
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;

    engine::Event<NotificationPointer> NotificationReceived;
};

}  // namespace framework
