/*
 * Presents a platform notification record through the common notification interface. Most
 * properties read and write the record directly, while the id, the channel and the scheduled flag
 * are kept beside it because sending takes them separately or needs them afterwards. The platform
 * class reads Record to send it and then calls OnScheduled.
 */
#pragma once

#include <stdexcept>

#include "framework/services/notifications/game_notification.h"
#include "sdk/notification_center.h"

namespace framework {

// Wraps one record of the platform. A fresh one has the badge number 0 and a delivery time long past.
class AndroidGameNotification : public IGameNotification {
public:
    AndroidGameNotification() = default;
    // Copies a notification that the platform reports. Its scheduled flag starts as false even
    // though the platform has already handled it.
    explicit AndroidGameNotification(const sdk::SentNotification& sent)
        : record(sent.record), id(sent.id), channel(sent.channel) {}

    std::optional<int> Id() const override { return id; }
    void SetId(std::optional<int> value) override { id = value; }
    std::string Title() const override { return record.title; }
    void SetTitle(const std::string& value) override { record.title = value; }
    std::string Body() const override { return record.text; }
    void SetBody(const std::string& value) override { record.text = value; }
    // This platform has no subtitles.
    std::optional<std::string> Subtitle() const override { return std::nullopt; }
    // The value is dropped, so Subtitle stays empty whatever is set.
    void SetSubtitle(const std::string&) override {}
    std::string Data() const override { return record.intentData; }
    void SetData(const std::string& value) override { record.intentData = value; }
    std::string Group() const override { return channel; }
    void SetGroup(const std::string& value) override { channel = value; }
    bool ShouldAutoCancel() const override { return record.shouldAutoCancel; }
    void SetShouldAutoCancel(bool value) override { record.shouldAutoCancel = value; }
    bool Scheduled() const override { return isScheduled; }
    std::string SmallIcon() const override { return record.smallIcon; }
    void SetSmallIcon(const std::string& value) override { record.smallIcon = value; }
    std::string LargeIcon() const override { return record.largeIcon; }
    void SetLargeIcon(const std::string& value) override { record.largeIcon = value; }

    // The record has no empty state for its number, so -1 stands for none. Setting nothing stores
    // -1 and reads back as nothing, while 0 is a real number and is returned as 0.
    std::optional<int> BadgeNumber() const override {
        return record.number == kNoBadge ? std::nullopt : std::optional(record.number);
    }
    void SetBadgeNumber(std::optional<int> value) override { record.number = value.value_or(kNoBadge); }

    std::optional<DateTime> DeliveryTime() const override { return record.fireTime; }
    // The record needs a time, so an empty value is refused, and DeliveryTime therefore has a
    // value on this platform.
    void SetDeliveryTime(std::optional<DateTime> value) override {
        if (!value) throw std::invalid_argument("The argument \"value\" must not be null.");
        record.fireTime = *value;
    }

    const sdk::NotificationRecord& Record() const { return record; }
    // Nothing sets the flag back, so a notification counts as scheduled for the rest of its life.
    void OnScheduled() { isScheduled = true; }

private:
    static constexpr int kNoBadge = -1;

    sdk::NotificationRecord record;
    std::optional<int> id;
    std::string channel;
    bool isScheduled = false;
};

}  // namespace framework
