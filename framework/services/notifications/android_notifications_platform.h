#pragma once

#include "framework/services/notifications/game_notification.h"

namespace framework {

class AndroidNotificationsPlatform : public IGameNotificationsPlatform, public engine::Trackable {
public:
    AndroidNotificationsPlatform();
    // Stops listening to the device.
    void Dispose();

    // For the whole game, or for one channel.
    static bool AreNotificationsEnabled(const std::optional<std::string>& channel = {});
    static void RegisterChannel(const GameNotificationChannel& channel);

    NotificationPointer CreateNotification() override;
    // Throws for null, and for a notification that this platform did not create.
    void ScheduleNotification(IGameNotification* gameNotification) override;
    void CancelNotification(int id) override;
    void DismissNotification(int id) override;
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override;
    NotificationPointer GetLastNotification() override;
    void OnForeground() override {}
    void OnBackground() override {}

    std::string DefaultChannelId;
};

}  // namespace framework
