/*
 * Picks the reach-day events whose day equals the number of whole days since the first open and
 * leaves out those already marked in the preferences. Construct must come before Initialize, which
 * reads the events through the settings pointer.
 */
#include "framework/services/analytics/day_index_tracker.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "framework/core/common/pelko_framework_data.h"
#include "framework/core/common/text.h"
#include "framework/core/settings/pelko_framework_settings.h"
#include "sdk/timestamp.h"

namespace framework {
namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;

// Day and event id together make the mark, as in "3-abc", so two events of one day are marked
// apart. With another format the marks already stored would no longer be found.
std::string SentKey(const ReachDayEvent& event) {
    return fmt::format("{}-{}", event.DayIndex(), event.EventId().Text());
}

}  // namespace

std::vector<ReachDayEvent> DayIndexTracker::Initialize() {
    const auto firstOpen = ParseNumber<std::int64_t>(engine::Preferences::GetString(kFirstOpenTimeKey));
    if (!firstOpen) return {};
    // In floating point, so that no stored time can overflow.
    const auto now = static_cast<double>(sdk::SecondsSince1970());
    // 90000 s after the first open gives floor(1.04) = 1. If the clock is set back to before the
    // first open, flooring gives day -1, where a cast to an integer could give day 0.
    const double dayIndex = std::floor((now - static_cast<double>(*firstOpen)) / kSecondsPerDay);

    std::vector<ReachDayEvent> due;
    for (const ReachDayEvent& event : settings->AdjustKeys.ReachDayEvents) {
        if (event.DayIndex() == dayIndex && !engine::Preferences::HasKey(SentKey(event)))
            due.push_back(event);
    }
    for (const ReachDayEvent& event : due) engine::Preferences::SetInt(SentKey(event), 1);
    return due;
}

}  // namespace framework
