/*
 * Moves notifications from `scheduled` to `displayed` when their time comes. DeliverDue looks
 * through the first map in the frame's Services phase, and Deliver waits for the service's answer
 * before it fills the second and raises `received`.
 */
#include "sdk/local/local_notifications.h"

#include "engine/core/application.h"
#include "sdk/local/local_setup.h"

namespace sdk {

LocalNotificationCenter::LocalNotificationCenter() {
    engine::Application::OnPhase(engine::FramePhase::Services)
        .Add(*this, &LocalNotificationCenter::DeliverDue);
}

int LocalNotificationCenter::Send(const NotificationRecord& record, const std::string& channel) {
    // Takes the lowest id found in neither map: with 1 and 3 in use, it gives 2.
    int id = 1;
    while (scheduled.contains(id) || displayed.contains(id)) ++id;
    SendWithId(record, channel, id);
    return id;
}

void LocalNotificationCenter::SendWithId(const NotificationRecord& record, const std::string& channel,
                                         int id) {
    // An id that is already scheduled has its notification replaced. If the channel is not
    // registered, nothing is stored.
    if (AreEnabled(channel)) scheduled[id] = {record, id, channel};
}

bool LocalNotificationCenter::AreEnabled(const std::optional<std::string>& channel) const {
    return IsWorking(ServiceId::Notifications) && (!channel || channels.contains(*channel));
}

void LocalNotificationCenter::DeliverDue() {
    // The entry goes whether or not its delivery succeeds, so a refused notification is not tried
    // again.
    std::erase_if(scheduled, [this](const auto& entry) {
        const bool isDue = entry.second.record.fireTime <= engine::Calendar::Now();
        // Deliver takes the notification by value, because it may still be waiting when the entry
        // is erased.
        if (isDue) Deliver(entry.second);
        return isDue;
    });
}

engine::Task<> LocalNotificationCenter::Deliver(SentNotification notification) {
    const bool succeeded = co_await AnswerFrom(ServiceId::Notifications);
    if (!succeeded) co_return;
    displayed[notification.id] = notification;
    received.Raise(notification);
}

}  // namespace sdk
