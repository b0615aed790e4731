#pragma once

#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "engine/inject/tickable.h"
#include "framework/services/notifications/game_notification.h"

namespace framework {

class PelkoFrameworkSettings;

// Local notifications wait in a queue while the game is in front, go to the platform when it leaves, and
// are cancelled when it returns. Before Initialize every operation does nothing and gives null.
class NotificationService : public engine::Trackable, public engine::Tickable {
public:
    using Pending = std::shared_ptr<PendingNotification>;

    enum OperatingMode {
        NoQueue = 0,
        Queue = 1,
        ClearOnForegrounding = 2,
        QueueAndClear = Queue | ClearOnForegrounding,
        RescheduleAfterClearing = 4,
        QueueClearAndReschedule = QueueAndClear | RescheduleAfterClearing,
    };

    static constexpr OperatingMode Mode = QueueClearAndReschedule;
    static constexpr bool AutoBadging = true;
    // What is due sooner than this is dropped on going to the background.
    static constexpr std::chrono::seconds MinimumNotificationTime{2};
    static constexpr const char* kDefaultChannelId = "defaultId";

    explicit NotificationService(const PelkoFrameworkSettings& settings) : settings(settings) {}

    engine::Task<> Initialize();
    // This platform needs no permission.
    engine::Task<bool> RequestAuthorization();

    NotificationPointer CreateNotification();
    Pending ScheduleNotification(NotificationPointer notification);
    void CancelNotification(int id);
    void CancelAllNotifications();
    void DismissNotification(int id);
    void DismissAllNotifications();
    NotificationPointer GetLastNotification();

    void OnApplicationFocus(bool hasFocus);
    void Tick() override;

    const std::vector<Pending>& PendingNotifications() const { return queue; }

    engine::Event<Pending> LocalNotificationDelivered;
    // Its time passed while it waited in the queue.
    engine::Event<Pending> LocalNotificationExpired;

private:
    void OnForegrounding();
    void OnBackgrounding();
    void NumberBadges();
    void OnNotificationReceived(const NotificationPointer& delivered);
    // Removes the first entry with that id; null if there is none.
    Pending TakeFromQueue(std::optional<int> id);
    int NewId() const;

    const PelkoFrameworkSettings& settings;
    std::unique_ptr<IGameNotificationsPlatform> Platform;
    std::vector<Pending> queue;
    bool inForeground = true;
    bool isInitialized = false;
};

}  // namespace framework
