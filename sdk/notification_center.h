#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace sdk {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool showsLights = false;
    bool vibrates = false;
    int lockScreenVisibility = 0;
    std::optional<std::vector<std::int64_t>> vibrationPattern;
};

struct NotificationRecord {
    std::string title;
    std::string text;
    std::string intentData;
    // The badge; -1 stands for none.
    int number = 0;
    bool shouldAutoCancel = false;
    std::chrono::system_clock::time_point fireTime;
    std::string smallIcon;
    std::string largeIcon;
};

struct SentNotification {
    NotificationRecord record;
    int id = 0;
    std::string channel;
};

// The device's local notifications.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Gives the id that it chose.
    virtual int Send(const NotificationRecord& record, const std::string& channel) = 0;
    // Replaces a scheduled notification that has the same id.
    virtual void SendWithId(const NotificationRecord& record, const std::string& channel, int id) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void RemoveDisplayed(int id) = 0;
    virtual void RemoveAllDisplayed() = 0;
    // The one that the player opened the game from.
    virtual std::optional<SentNotification> LastNotification() const = 0;
    // For the whole game, or for one channel.
    virtual bool AreEnabled(const std::optional<std::string>& channel) const = 0;

    engine::Event<SentNotification> received;
};

}  // namespace sdk
