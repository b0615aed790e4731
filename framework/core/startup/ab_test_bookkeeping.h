#pragma once

#include <vector>

#include "framework/core/settings/settings_values.h"

namespace framework {

class PelkoAnalytics;

// Reports the A/B tests that have started or finished since the stored list, and stores the running ones.
void RecordABTests(const std::vector<ConfigDetails>& running, PelkoAnalytics& analytics);

}  // namespace framework
