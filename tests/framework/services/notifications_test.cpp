/*
 * Tests how notifications move between the game's own queue and the device. Sending just queues
 * them; pausing the application hands them over, and resuming takes them back. The tests read both
 * sides, the pending entries of the service and what the local notification centre has scheduled.
 */
#include "framework/services/notifications/notification_service.h"
#include "sdk/local/local_notifications.h"
#include "sdk/services.h"
#include "tests/framework/framework_test.h"

namespace framework {
namespace {

using namespace testing;
using engine::Application;

class Notifications : public FrameworkTest {
protected:
    Notifications() { Start(); }

    static NotificationService& Service() { return Host().NotificationService(); }

    static int Send(const std::string& title, int seconds) {
        // The result is optional, and value() throws if there is none, so a refused notification
        // fails the test here.
        return PelkoFramework::SendNotification(title, "Body",
                                                engine::Calendar::Now() + std::chrono::seconds(seconds))
            .value();
    }

    // Each title with its badge.
    static std::vector<std::string> OnTheDevice() {
        std::vector<std::string> titles;
        // The cast is to a reference, so any other notification centre would throw instead of
        // giving an empty list.
        const auto& center =
            dynamic_cast<sdk::LocalNotificationCenter&>(sdk::Service<sdk::NotificationCenter>());
        for (const auto& [id, sent] : center.Scheduled()) {
            titles.push_back(fmt::format("{} {}", sent.record.title, sent.record.number));
        }
        return titles;
    }
};

TEST_F(Notifications, AreOnTheDeviceOnlyWhileTheGameIsAway) {
    EXPECT_GE(Send("First", 10), 0);
    Send("Second", 10);
    // Accepted into the queue, but too close to its time to be handed over when the game is
    // paused.
    Send("Too soon", 1);
    PelkoFramework::CancelAllNotification(Send("Cancelled", 10));
    EXPECT_THAT(OnTheDevice(), IsEmpty());

    Application::SetPaused(true);
    EXPECT_THAT(OnTheDevice(), UnorderedElementsAre("First 0", "Second 0"));
    Application::SetPaused(false);
    EXPECT_THAT(OnTheDevice(), IsEmpty());
    // Coming back empties the queue as well, so a second pause would not schedule these again.
    EXPECT_THAT(Service().PendingNotifications(), IsEmpty());
}

TEST_F(Notifications, WithoutBadgesTheyAreNumberedByTime) {
    Send("Late", 60);
    Send("Early", 30);
    // Entries have the badge 0 unless told otherwise, as the test above shows; numbering needs
    // them to have none.
    for (const auto& entry : Service().PendingNotifications())
        entry->Notification->SetBadgeNumber(std::nullopt);
    Application::SetPaused(true);
    // Early was sent second but is due first, so it gets 1.
    EXPECT_THAT(OnTheDevice(), UnorderedElementsAre("Early 1", "Late 2"));
    // The numbers are for the device alone; the entries themselves stay without a badge.
    for (const auto& entry : Service().PendingNotifications())
        EXPECT_FALSE(entry->Notification->BadgeNumber());
}

TEST_F(Notifications, ExpireWhileTheGameStaysInFrontEvenIfAHandlerEmptiesTheQueue) {
    std::vector<std::string> expired;
    Service().LocalNotificationExpired.Add(*this, [&expired](const NotificationService::Pending& entry) {
        // The title is copied first, because the next line removes the entry from the queue.
        expired.push_back(entry->Notification->Title());
        PelkoFramework::CancelAllNotifications();
    });
    Send("First", 5);
    Send("Second", 5);
    Wait(4.9f);
    EXPECT_THAT(expired, IsEmpty());
    Wait(0.2f);
    // Both are due at the same moment, and the newest goes first. Its handler cancels the other,
    // which must then neither expire nor upset the loop that is under way.
    EXPECT_THAT(expired, ElementsAre("Second"));
}

}  // namespace
}  // namespace framework
