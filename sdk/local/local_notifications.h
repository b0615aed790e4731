#pragma once

#include <map>

#include "engine/core/task.h"
#include "sdk/notification_center.h"

namespace sdk {

// Keeps notifications for the run, and delivers each when the calendar reaches its time. While it is failing
// or silent it takes none.
class LocalNotificationCenter : public NotificationCenter, public engine::Trackable {
public:
    using Notifications = std::map<int, SentNotification>;

    LocalNotificationCenter();

    void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
    int Send(const NotificationRecord& record, const std::string& channel) override;
    void SendWithId(const NotificationRecord& record, const std::string& channel, int id) override;
    void CancelScheduled(int id) override { scheduled.erase(id); }
    void CancelAllScheduled() override { scheduled.clear(); }
    void RemoveDisplayed(int id) override { displayed.erase(id); }
    void RemoveAllDisplayed() override { displayed.clear(); }
    // There is no tray to open the game from.
    std::optional<SentNotification> LastNotification() const override { return std::nullopt; }
    bool AreEnabled(const std::optional<std::string>& channel) const override;

    const Notifications& Scheduled() const { return scheduled; }
    const Notifications& Displayed() const { return displayed; }

private:
    void DeliverDue();
    engine::Task<> Deliver(SentNotification notification);

    std::map<std::string, NotificationChannel> channels;
    Notifications scheduled;
    Notifications displayed;
};

}  // namespace sdk
