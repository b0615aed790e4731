/*
 * Converts the optional list of remote reach-level entries into settings events, keeping their
 * order; an absent list gives an empty result.
 */
#include "framework/core/settings/settings_values.h"

namespace framework {

std::vector<ReachLevelEvent> ReachLevelEventsData::GetReachLevelData() const {
    std::vector<ReachLevelEvent> events;
    if (!reachLevelEventData) return events;
    for (const ReachLevelEventData& entry : *reachLevelEventData)
        events.push_back(entry.GetReachLevelEvent());
    return events;
}

}  // namespace framework
