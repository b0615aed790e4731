// The spreadsheet import of PelkoFrameworkSettings.

#include <algorithm>

#include "engine/core/log.h"
#include "framework/core/common/text.h"
#include "framework/core/settings/pelko_framework_settings.h"

namespace framework {
namespace {

using Rows = std::vector<GameKeysData>;

// Type and data are matched with Contains, so a cell may hold more than the wanted words. Matches
// keep the sheet's order, which decides what counts as the first row in the functions below.
Rows Matching(const Rows& rows, std::string_view type, std::string_view data = "") {
    Rows matches;
    for (const GameKeysData& row : rows) {
        if (Contains(row.Type, type) && Contains(row.Data, data)) matches.push_back(row);
    }
    return matches;
}

// The first row for a platform wins over later ones, and a platform without a row gives no value.
std::optional<std::string> FirstValue(const Rows& rows, engine::Platform platform) {
    const auto row = std::ranges::find(rows, platform, &GameKeysData::Platform);
    return row == rows.end() ? std::nullopt : std::optional(row->Value);
}

PelkoPlatformSpecificString PerPlatform(const Rows& rows) {
    return {FirstValue(rows, engine::Platform::IPhone), FirstValue(rows, engine::Platform::Android)};
}

template <class Text>
void ImportKey(Text& target, const Rows& rows) {
    // Takes the first match whatever its platform; without a match the target keeps its value.
    if (!rows.empty()) target = Trim(rows.front().Value);
}

void ImportKeyPair(PelkoPlatformSpecificString& target, Rows rows) {
    if (rows.empty()) return;
    for (GameKeysData& row : rows) row.Value = Trim(row.Value);
    // One matching row is enough to replace both halves: if only iPhone has a row, the Android
    // value becomes none. The rows came in by value, so trimming them does not touch the caller's.
    target = PerPlatform(rows);
}

// The sheet names events but not their days or levels, so those carry over by position.
template <class Event>
void ParseEvents(std::vector<Event>& events, const Rows& rows, std::string_view prefix) {
    // Holds one group for each distinct Data text, in order of first appearance. A new group gets
    // its first row at once, so front() is valid in the search.
    std::vector<Rows> groups;
    for (const GameKeysData& row : Matching(rows, "Adjust")) {
        if (!row.Data.starts_with(prefix)) continue;
        const auto group =
            std::ranges::find_if(groups, [&](const Rows& known) { return known.front().Data == row.Data; });
        (group == groups.end() ? groups.emplace_back() : *group).push_back(row);
    }
    // Fits the list to the sheet: with stored days 1, 3, 7, two groups leave days 1 and 3, while
    // four groups add a default-constructed event at the end. Only eventId is overwritten below.
    events.resize(groups.size());
    for (size_t i = 0; i < groups.size(); ++i) events[i].eventId = PerPlatform(groups[i]);
}

}  // namespace

bool PelkoFrameworkSettings::ParseFromCsv(const TextAsset* csvFile) {
    // Both failures return before a setting is touched, so a false result leaves the settings as
    // they were.
    Rows rows;
    try {
        rows = PelkoCsvParser().Parse(csvFile);
    } catch (const CsvError& error) {
        engine::Log::Error("{}", error.what());
        return false;
    }
    if (rows.empty()) {
        const std::string place = csvFile ? fmt::format(" {}: no rows below line 1", csvFile->name) : "";
        engine::Log::Error("[PelkoFramework] Csv parse result is empty!{}", place);
        return false;
    }
    engine::Log::Info("[PelkoFramework] Csv parse is successful!");

    constexpr PelkoParserMethodAttribute kParsers[] = {&PelkoFrameworkSettings::ParseMaxSdkKeys,
                                                       &PelkoFrameworkSettings::ParseAnalytics,
                                                       &PelkoFrameworkSettings::ParseGAD};
    for (const PelkoParserMethodAttribute parse : kParsers) (this->*parse)(rows);
    return true;
}

void PelkoFrameworkSettings::ParseMaxSdkKeys(const Rows& rows) {
    ImportKey(maxSdkKey, Matching(rows, "AppLovin", "SDK Key"));
    // The regular and the test units are filled from the same rows.
    for (AdUnitDetails* units : {&maxSdkAdUnits, &maxSdkAdUnitsTest}) {
        ImportKeyPair(units->BannerAdUnit, Matching(rows, "MAX", "Banner"));
        ImportKeyPair(units->InterstitialAdUnit, Matching(rows, "MAX", "Interstitial"));
        ImportKeyPair(units->RewardedVideoAdUnit, Matching(rows, "MAX", "Rewarded"));
    }
}

void PelkoFrameworkSettings::ParseAnalytics(const Rows& rows) {
    ImportKeyPair(GameAnalyticsKeys.GameKey, Matching(rows, "GameAnalytics", "Game Key"));
    ImportKeyPair(GameAnalyticsKeys.SecretKey, Matching(rows, "GameAnalytics", "Secret Key"));
    ImportKey(FacebookAppId, Matching(rows, "Facebook", "App Id"));
    ImportKey(FacebookClientToken, Matching(rows, "Facebook", "Client Token"));
    ImportKeyPair(AdjustKeys.AppToken, Matching(rows, "Adjust", "App Token"));
    ParseEvents(AdjustKeys.ReachDayEvents, rows, "appopen_");
    ParseEvents(AdjustKeys.ReachLevelEvents, rows, "pelkoevent_");
}

void PelkoFrameworkSettings::ParseGAD(const Rows& rows) {
    // Assigned without a check for rows, unlike ImportKeyPair: a sheet with no AdMob row clears
    // both platforms.
    GADApplicationIdentifier = PerPlatform(Matching(rows, "AdMob"));
}

}  // namespace framework
