#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "framework/core/common/pelko_log_level.h"
#include "framework/core/settings/pelko_csv_parser.h"
#include "framework/core/settings/settings_values.h"

namespace framework {

struct SettingsField;

// The framework's one settings asset. A run works on a copy, which only the remote configuration
// writes. A new field needs a row in the table of settings_fields.cpp, and nothing else.
class PelkoFrameworkSettings {
public:
    enum class AuthorizationTypeEnum { Manual, AutoWithSession };

    static constexpr const char* kResourceName = "PelkoFrameworkSettings";

    // The stored asset, which is the resource of that name. Throws if none is registered.
    static std::shared_ptr<const PelkoFrameworkSettings> LoadAsset();
    // Where the shipped asset lies.
    static std::filesystem::path AssetFile();
    // Throws with a message that names the file and the place.
    static PelkoFrameworkSettings FromFile(const std::filesystem::path& file);

    // Describes every field, for loading, saving, remote overrides and validation.
    static std::span<const SettingsField> Fields();

    // Fields that the text leaves out keep their defaults. Throws with a message that names `source` and
    // the place.
    static PelkoFrameworkSettings FromJson(std::string_view text, const std::string& source);
    std::string ToJson() const;

    // Takes the service keys from a spreadsheet. A sheet that is missing, empty or malformed is logged,
    // changes nothing and gives false.
    bool ParseFromCsv(const TextAsset* csvFile);
    // Logs a report on the fields that must be filled in.
    bool Validate() const;
    // Changes nothing when the data or its list is missing.
    void SetReachLevelEvents(const std::optional<ReachLevelEventsData>& data);

    const std::string& MaxSdkKey() const { return maxSdkKey; }
    const AdUnitDetails& MaxSdkAdUnits() const { return maxSdkAdUnits; }
    const AdUnitDetails& MaxSdkAdUnitsTest() const { return maxSdkAdUnitsTest; }
    bool MaxAutoShowBanner() const { return maxAutoShowBanner; }
    bool AutoShowBanner() const { return maxAutoShowBanner; }
    float TimeBeforeFirstInterstitial() const { return timeBeforeFirstInterstitial; }
    float InterstitialFrequency() const { return interstitialFrequency; }
    int MaxGameCountForInterstitial() const { return maxGameCountForInterstitial; }
    float DelayBetweenRewardedVideoAndInterstitial() const {
        return delayBetweenRewardedVideoAndInterstitial;
    }
    int LevelsBeforeFirstInterstitial() const { return levelsBeforeFirstInterstitial; }
    bool IsAdsEnabled() const { return isAdsEnabled; }
    int MediationType() const { return mediationType; }
    bool ShouldShowTracking() const { return shouldShowTracking; }
    const std::vector<std::string>& AlternateIconPaths() const { return alternateIconPaths; }
    const std::vector<std::string>& AlternateIcons() const { return alternateIconNames; }
    const std::string& LatestAppVersion() const { return latestAppVersion; }
    AuthorizationTypeEnum AuthorizationType() const { return authorizationType; }
    int SessionCountToAuthorize() const { return sessionCountToAuthorize; }
    bool RegisterForRemoteNotifications() const { return registerForRemoteNotifications; }
    int FirstRatingThreshold() const { return firstRatingThreshold; }
    int AppRaterPostponeCooldownInSeconds() const { return appRaterPostponeCooldownInSeconds; }
    int AppRaterMinimumNumberOfGamesPlayed() const { return appRaterMinimumNumberOfGamesPlayed; }
    bool IsAppRaterEnabled() const { return isAppRaterEnabled; }
    const std::string& ConsentHost() const { return consentHost; }
    const std::string& AppStoreHost() const { return appStoreHost; }
    const std::string& PlayStoreHost() const { return playStoreHost; }
    engine::Color LoadingScreenBackground() const { return {0.14f, 0.13f, 0.13f, 1.0f}; }

    // The page of a game in either store.
    std::string AppStoreLink(std::string_view appleId) const;
    std::string PlayStoreLink(std::string_view applicationId) const;

    framework::GameAnalyticsKeys GameAnalyticsKeys;
    std::optional<std::string> FacebookAppId;
    std::optional<std::string> FacebookClientToken;
    framework::AdjustKeys AdjustKeys;
    std::optional<std::string> AppleStoreId;
    PelkoPlatformSpecificString GADApplicationIdentifier;
    PelkoLogLevel LogLevel = PelkoLogLevel::DEBUG;
    std::vector<ConfigDetails> DebugOverrideValues;

private:
    // The import runs these in turn; they write disjoint fields.
    using PelkoParserMethodAttribute = void (PelkoFrameworkSettings::*)(const std::vector<GameKeysData>&);
    void ParseMaxSdkKeys(const std::vector<GameKeysData>& rows);
    void ParseAnalytics(const std::vector<GameKeysData>& rows);
    void ParseGAD(const std::vector<GameKeysData>& rows);

    std::string maxSdkKey;
    AdUnitDetails maxSdkAdUnits;
    AdUnitDetails maxSdkAdUnitsTest;
    bool maxAutoShowBanner = true;
    float timeBeforeFirstInterstitial = 10;
    float interstitialFrequency = 20;
    int maxGameCountForInterstitial = 2;
    float delayBetweenRewardedVideoAndInterstitial = 5;
    int levelsBeforeFirstInterstitial = 0;
    bool isAdsEnabled = true;
    int mediationType = 0;
    bool shouldShowTracking = true;
    std::vector<std::string> alternateIconPaths;
    std::vector<std::string> alternateIconNames;
    std::string latestAppVersion = "0.0.0";
    AuthorizationTypeEnum authorizationType = AuthorizationTypeEnum::AutoWithSession;
    int sessionCountToAuthorize = 2;
    bool registerForRemoteNotifications = false;
    int firstRatingThreshold = 1;
    int appRaterPostponeCooldownInSeconds = 300;
    int appRaterMinimumNumberOfGamesPlayed = 5;
    bool isAppRaterEnabled = true;
    std::string consentHost;
    std::string appStoreHost;
    std::string playStoreHost;
};

}  // namespace framework
