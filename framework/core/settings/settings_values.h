#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/common/pelko_platform_specific.h"

// The records that the settings are made of.
namespace framework {

// An empty unit means that the game has no ad of that kind.
struct AdUnitDetails {
    // What an editor of the asset shows beside the three units.
    static constexpr const char* kTooltips[] = {
        "Leave blank if you don't want banner ads in your game",
        "Leave blank if you don't want interstitial ads in your game",
        "Leave blank if you don't want rewarded video ads in your game"};

    PelkoPlatformSpecificString BannerAdUnit;
    PelkoPlatformSpecificString InterstitialAdUnit;
    PelkoPlatformSpecificString RewardedVideoAdUnit;
};

struct GameAnalyticsKeys {
    PelkoPlatformSpecificString GameKey;
    PelkoPlatformSpecificString SecretKey;
};

// The attribution event that is sent when a level starts.
struct ReachLevelEvent {
    int levelIndex = 0;
    PelkoPlatformSpecificString eventId;

    int LevelIndex() const { return levelIndex; }
    const PelkoPlatformSpecificString& EventId() const { return eventId; }
};

// The attribution event for a day after the first open; day 0 is the first 24 hours.
struct ReachDayEvent {
    int dayIndex = 0;
    PelkoPlatformSpecificString eventId;

    int DayIndex() const { return dayIndex; }
    const PelkoPlatformSpecificString& EventId() const { return eventId; }
};

struct AdjustKeys {
    PelkoPlatformSpecificString AppToken;
    std::vector<ReachLevelEvent> ReachLevelEvents;
    std::vector<ReachDayEvent> ReachDayEvents;
};

// The form in which the remote configuration gives a reach-level event.
struct ReachLevelEventData {
    int levelIndex = 0;
    std::optional<std::string> ios;
    std::optional<std::string> android;

    ReachLevelEvent GetReachLevelEvent() const { return {levelIndex, {ios, android}}; }
};

struct ReachLevelEventsData {
    std::optional<std::vector<ReachLevelEventData>> reachLevelEventData;

    std::vector<ReachLevelEvent> GetReachLevelData() const;
};

struct ConfigDetails {
    std::string Key;
    std::string Value;

    bool operator==(const ConfigDetails&) const = default;
};

struct AdConfigDetails {
    std::string Key;
    PelkoPlatformSpecificString Value;
};

}  // namespace framework
