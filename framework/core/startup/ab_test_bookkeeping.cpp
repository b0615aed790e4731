/*
 * Compares the A/B tests now running with the list kept in the preferences, reports the
 * differences to analytics, and then replaces the stored list. An empty or unreadable stored list
 * counts as no tests, so each running test is then reported as started.
 */
#include "framework/core/startup/ab_test_bookkeeping.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "framework/core/common/text.h"
#include "framework/core/settings/settings_json.h"
#include "framework/services/analytics/pelko_analytics.h"

namespace framework {
namespace {

constexpr const char* kSaveKey = "abTestDetailsSaveKey";

std::vector<ConfigDetails> LoadSavedTests() {
    const std::string text = engine::Preferences::GetString(kSaveKey);
    if (Trim(text).empty()) return {};
    try {
        const sdk::Json list = sdk::ParseJson(text, kSaveKey);
        return ReadConfigDetails({list, kSaveKey});
    } catch (const sdk::JsonError& error) {
        engine::Log::Warning("[PelkoFramework] The stored A/B tests are unreadable and count as none. {}",
                             error.what());
        return {};
    }
}

}  // namespace

void RecordABTests(const std::vector<ConfigDetails>& running, PelkoAnalytics& analytics) {
    std::vector<ConfigDetails> saved = LoadSavedTests();
    for (const ConfigDetails& test : running) {
        // Key and value must both match. With a=1 and b=2 stored and a=1 and b=3 running, a=1 is
        // struck off, b=3 starts, and b=2 is left over to be finished below.
        if (const auto known = std::ranges::find(saved, test); known != saved.end()) {
            saved.erase(known);
        } else {
            analytics.ABTestStart(test.Key, test.Value);
        }
    }
    analytics.SetUserProperty("HasABTest", running.empty() ? "0" : "1");
    for (const ConfigDetails& test : saved) analytics.ABTestFinish(test.Key, test.Value);
    engine::Preferences::SetString(kSaveKey, sdk::WriteJson(ConfigDetailsToJson(running)));
}

}  // namespace framework
