#pragma once

#include <vector>

#include "framework/core/settings/settings_values.h"

namespace framework {

class PelkoFrameworkSettings;

// Hands out each reach-day event once for each installation, and only on the day that it names.
class DayIndexTracker {
public:
    void Construct(const PelkoFrameworkSettings& frameworkSettings) { settings = &frameworkSettings; }

    // The events that are due today, which it marks as sent.
    std::vector<ReachDayEvent> Initialize();

private:
    const PelkoFrameworkSettings* settings = nullptr;
};

}  // namespace framework
