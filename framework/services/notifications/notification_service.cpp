/*
 * Holds timed notifications in a queue while the game is in front and passes them to the platform
 * when it loses focus. Initialize must come first, since it creates the platform and opens the way
 * for focus changes and ticks. An entry leaves the queue when it is cancelled, delivered, expired,
 * too close on backgrounding, or when the game returns. Delivery and expiry both remove the entry
 * before raising their event, so an entry causes at most one of the two.
 */
#include "framework/services/notifications/notification_service.h"

#include <fmt/format.h>

#include <fmt/chrono.h>

#include <algorithm>
#include <limits>

#include "framework/core/common/pelko_framework_data.h"
#include "framework/core/settings/pelko_framework_settings.h"
#include "framework/services/notifications/android_notifications_platform.h"

namespace framework {
namespace {

using Pending = NotificationService::Pending;

// Mode is 1 | 2 | 4 = 7, so both this test and the next one are true at present.
constexpr bool kQueues = (NotificationService::Mode & NotificationService::Queue) != 0;
constexpr bool kClears = (NotificationService::Mode & NotificationService::ClearOnForegrounding) != 0;

// The comparison is strict, so an entry due exactly at the given time is not before it. One
// without a delivery time is never due.
bool IsDueBefore(const Pending& entry, DateTime time) {
    const std::optional<DateTime> delivery = entry->Notification->DeliveryTime();
    return delivery && *delivery < time;
}

// The local time as yyMMddHHmmssffffff.
std::string TimeText(DateTime time) {
    // Rounding down, and not towards zero, keeps the rest from 0 to 999999 microseconds even
    // before 1970. It then fills exactly six digits: 42 becomes 000042.
    const auto whole = std::chrono::floor<std::chrono::seconds>(time);
    const auto rest = std::chrono::duration_cast<std::chrono::microseconds>(time - whole);
    return fmt::format("{:%y%m%d%H%M%S}{:06}", fmt::localtime(std::chrono::system_clock::to_time_t(whole)),
                       rest.count());
}

}  // namespace

engine::Task<> NotificationService::Initialize() {
    const GameNotificationChannel channel{kDefaultChannelId, "Default Game Channel", "Generic notifications"};
    auto android = std::make_unique<AndroidNotificationsPlatform>();
    // Set before any notification can be created, so that each one starts in the channel
    // registered on the next line.
    android->DefaultChannelId = channel.Id;
    AndroidNotificationsPlatform::RegisterChannel(channel);
    Platform = std::move(android);

    Platform->NotificationReceived.Add(*this, &NotificationService::OnNotificationReceived);
    // Starts as if the game had just come to the front, which also cancels what an earlier run
    // left scheduled.
    OnForegrounding();

    if (settings.AuthorizationType() == PelkoFrameworkSettings::AuthorizationTypeEnum::AutoWithSession &&
        PelkoFrameworkData::SessionCount() >= settings.SessionCountToAuthorize()) {
        co_await RequestAuthorization();
    }
    // Set after the wait for authorization, so focus changes and ticks are ignored until then.
    isInitialized = true;
}

engine::Task<bool> NotificationService::RequestAuthorization() {
    co_return true;
}

NotificationPointer NotificationService::CreateNotification() {
    return Platform ? Platform->CreateNotification() : nullptr;
}

Pending NotificationService::ScheduleNotification(NotificationPointer notification) {
    if (!notification || !Platform) return nullptr;
    // Without a queue or a delivery time there is nothing to wait for, so the platform gets it at
    // once. Otherwise it needs an id now, so that the caller can cancel it while it waits. In both
    // cases the entry joins the queue, where its delivery can be matched.
    if (!kQueues || !notification->DeliveryTime()) {
        Platform->ScheduleNotification(notification.get());
    } else if (!notification->Id()) {
        notification->SetId(NewId());
    }
    return queue.emplace_back(std::make_shared<PendingNotification>(std::move(notification)));
}

int NotificationService::NewId() const {
    // The clock may stand still within a frame, so step past the ids that are taken.
    for (std::size_t hash = std::hash<std::string>()(TimeText(engine::Calendar::Now()));; ++hash) {
        // The mask keeps the low 31 bits, so the id lies between 0 and 2147483647. If 41 is taken
        // by a queued entry, the next round tries 42.
        const int id = static_cast<int>(hash & std::numeric_limits<int>::max());
        if (std::ranges::none_of(queue,
                                 [id](const Pending& entry) { return entry->Notification->Id() == id; })) {
            return id;
        }
    }
}

void NotificationService::CancelNotification(int id) {
    if (!Platform) return;
    // Both places are cleared, because an entry can be in the queue and at the platform at the
    // same time.
    Platform->CancelNotification(id);
    TakeFromQueue(id);
}

void NotificationService::CancelAllNotifications() {
    if (!Platform) return;
    Platform->CancelAllScheduledNotifications();
    queue.clear();
}

void NotificationService::DismissNotification(int id) {
    if (Platform) Platform->DismissNotification(id);
}

void NotificationService::DismissAllNotifications() {
    if (Platform) Platform->DismissAllDisplayedNotifications();
}

NotificationPointer NotificationService::GetLastNotification() {
    return Platform ? Platform->GetLastNotification() : nullptr;
}

void NotificationService::OnApplicationFocus(bool hasFocus) {
    // Also protects the two calls below, which use Platform without a null check.
    if (!isInitialized) return;
    inForeground = hasFocus;
    if (hasFocus) {
        OnForegrounding();
    } else {
        OnBackgrounding();
    }
}

void NotificationService::OnForegrounding() {
    // Entries are dropped without an event, whether or not they were sent.
    queue.clear();
    Platform->OnForeground();
    if (kClears) Platform->CancelAllScheduledNotifications();
}

void NotificationService::OnBackgrounding() {
    Platform->OnBackground();
    if (!kQueues) return;

    // With the minimum of 2 s and the time 12:00:00, an unsent entry due at 12:00:01 is dropped
    // and one due at 12:00:02 is kept. No event is raised for the dropped ones.
    const DateTime earliest = engine::Calendar::Now() + MinimumNotificationTime;
    std::erase_if(queue, [earliest](const Pending& entry) {
        return !entry->Notification->Scheduled() && IsDueBefore(entry, earliest);
    });

    // One entry with a number of its own, even 0, turns automatic numbering off for the whole
    // queue. This is tested after the dropping, so removed entries have no say.
    const bool numbersBadges = AutoBadging && std::ranges::none_of(queue, [](const Pending& entry) {
                                   return entry->Notification->BadgeNumber().has_value();
                               });
    if (numbersBadges) NumberBadges();

    // Numbers given by NumberBadges are taken back after sending. Left in place, they would look
    // like the caller's own and stop the numbering next time.
    for (auto entry = queue.rbegin(); entry != queue.rend(); ++entry) {
        IGameNotification& notification = *(*entry)->Notification;
        if (!notification.Scheduled()) Platform->ScheduleNotification(&notification);
        // The platform keeps the number that it was scheduled with.
        if (numbersBadges && notification.DeliveryTime()) notification.SetBadgeNumber(std::nullopt);
    }
}

// Sorts the queue itself by delivery time, with untimed entries last and equal times in their old
// order. Unsent entries due at 10:00 and 09:00 get the badges 2 and 1. Entries already sent are
// skipped and use up no number.
void NotificationService::NumberBadges() {
    std::ranges::stable_sort(queue, {}, [](const Pending& entry) {
        return entry->Notification->DeliveryTime().value_or(DateTime::max());
    });
    int badge = 1;
    for (const Pending& entry : queue) {
        IGameNotification& notification = *entry->Notification;
        if (notification.DeliveryTime() && !notification.Scheduled()) notification.SetBadgeNumber(badge++);
    }
}

void NotificationService::Tick() {
    if (!isInitialized || queue.empty() || !kQueues) return;
    const DateTime now = engine::Calendar::Now();
    // Over a copy: a handler may change the queue.
    for (const Pending& entry : std::vector(queue.rbegin(), queue.rend())) {
        // A handler may have removed a later entry of the copy, and the erase then returns 0 and
        // no event is raised for it. Erasing first also means that handlers see a queue without
        // the expired entry.
        if (IsDueBefore(entry, now) && std::erase(queue, entry) > 0) LocalNotificationExpired.Raise(entry);
    }
}

void NotificationService::OnNotificationReceived(const NotificationPointer& delivered) {
    if (!inForeground) return;
    // Raises the queued entry and not the platform's wrapper, so listeners get the object they
    // scheduled. A delivery with no match in the queue is ignored.
    if (const Pending entry = TakeFromQueue(delivered->Id())) LocalNotificationDelivered.Raise(entry);
}

Pending NotificationService::TakeFromQueue(std::optional<int> id) {
    const auto found =
        std::ranges::find(queue, id, [](const Pending& entry) { return entry->Notification->Id(); });
    if (found == queue.end()) return nullptr;
    // Moved out before the erase, which shifts the later entries and makes the iterator invalid.
    Pending entry = std::move(*found);
    queue.erase(found);
    return entry;
}

}  // namespace framework
