/*
 * Checks how the framework's settings are read, written, validated and overridden, without
 * starting the framework. Each test begins with the shipped asset loaded into the fixture's
 * settings. Values then come in by three ways with different rules: JSON, which throws on a
 * mistake, a CSV sheet given to Import, and single remote values, where a text that does not fit a
 * plain field is logged and the old value stays.
 */
#include <gmock/gmock.h>

#include "engine/platform/open_file.h"
#include "framework/core/settings/remote_config_extension.h"
#include "framework/core/settings/settings_validator.h"
#include "sdk/json.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

using namespace testing;
using Overrides = PelkoFrameworkSettingsRemoteConfigExtension;
using PerPlatform = PelkoPlatformSpecificString;

class Settings : public EngineTest {
protected:
    // Adds the header row, so callers pass data rows alone, each with its own line end.
    bool Import(const std::string& rows) {
        const TextAsset sheet{"keys.csv", "Type,Data,Platform,Value\r\n" + rows};
        return settings.ParseFromCsv(&sheet);
    }

    PelkoFrameworkSettings settings = PelkoFrameworkSettings::FromFile(PelkoFrameworkSettings::AssetFile());
};

TEST_F(Settings, TheShippedAssetIsValidAndSavingItLosesNothing) {
    EXPECT_TRUE(settings.Validate());
    // Comparing parsed JSON and not text keeps differences in white space from counting.
    EXPECT_EQ(sdk::Json::parse(settings.ToJson()),
              sdk::Json::parse(engine::ReadFile(PelkoFrameworkSettings::AssetFile()).value()));
}

TEST_F(Settings, AMalformedAssetIsNamedWithThePlaceButNotQuoted) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n  \"maxSdkKey\": \"secret\" x", "s.json: line 2, column 25: not valid JSON"},
        {R"({"interstitialFrequency": 1e999})", "s.json: line 1, column 31: not valid JSON"},
        {"[]", "s.json: at the top level: expected an object"},
        {R"({"isAdsEnabled": "secret"})", "s.json: at isAdsEnabled: expected true or false"},
        {R"({"mediationType": 9999999999})", "s.json: at mediationType: the number is too large"},
        {R"({"latestAppVersion": "2"})", "s.json: at latestAppVersion: unknown name; check its spelling"},
        {R"({"AdjustKeys": {"ReachDayEvents": [{}, {"dayIndex": 1.5}]}})",
         "s.json: at AdjustKeys.ReachDayEvents[1].dayIndex: expected a whole number"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { PelkoFrameworkSettings::FromJson(each.first, "s.json"); },
                    ThrowsMessage<sdk::JsonError>(StrEq(each.second)));
    }
}

TEST_F(Settings, ASheetReplacesWhatItNames) {
    const PerPlatform interstitial = settings.MaxSdkAdUnits().InterstitialAdUnit;
    // The cells for the SDK key and the banner unit are trimmed, but the Adjust one keeps its
    // blanks, as " b " below shows. The surplus fifth cell is ignored. Rows of one event are
    // joined by name even when another event stands between them, and events keep the order of
    // their first row: b, then a.
    ASSERT_TRUE(
        Import("AppLovin,SDK Key,, key \r\n"
               "MAX,Banner unit,Android, banner \r\n"
               "GameAnalytics,Secret Key,iOS,one\r\n"
               "GameAnalytics,Secret Key,Android,two,spare cell\r\n"
               "Facebook,App Id,,12\r\n"
               "Adjust,pelkoevent_b,iOS, b \r\n"
               "Adjust,pelkoevent_a,Android,a\r\n"
               "Adjust,pelkoevent_b,Android,b\r\n"));
    EXPECT_EQ(settings.MaxSdkKey(), "key");
    EXPECT_EQ(settings.MaxSdkAdUnitsTest().BannerAdUnit, PerPlatform(std::nullopt, "banner"));
    EXPECT_EQ(settings.MaxSdkAdUnits().InterstitialAdUnit, interstitial);
    EXPECT_EQ(settings.GameAnalyticsKeys.SecretKey, PerPlatform("one", "two"));
    EXPECT_EQ(settings.FacebookAppId, "12");
    // The levels of the shipped events carry over by position.
    EXPECT_THAT(
        settings.AdjustKeys.ReachLevelEvents,
        ElementsAre(FieldsAre(5, PerPlatform(" b ", "b")), FieldsAre(10, PerPlatform(std::nullopt, "a"))));
    // The shipped asset has three day events. They are gone although no row mentions them, while
    // the interstitial unit, equally unmentioned, is kept.
    EXPECT_THAT(settings.AdjustKeys.ReachDayEvents, IsEmpty());
    EXPECT_EQ(settings.GADApplicationIdentifier, PerPlatform());
}

TEST_F(Settings, ValidationExaminesPublicFieldsOnTheRunningPlatform) {
    // GameKey has a value for iOS alone, and the tests run as Android, so it is reported as empty;
    // SecretKey has one for Android and passes.
    settings = PelkoFrameworkSettings::FromJson(
        R"({"FacebookAppId": "", "AppleStoreId": "1", "GADApplicationIdentifier": {"android": "g"},
            "AdjustKeys": {"AppToken": {"android": "t"}},
            "GameAnalyticsKeys": {"GameKey": {"iOS": "k"}, "SecretKey": {"android": "s"}}})",
        "");
    EXPECT_FALSE(settings.Validate());
    // The whole report is one log entry, with a heading for each group of errors.
    EXPECT_EQ(log.TakeErrors("PelkoFrameworkSettings is invalid! Please check\n"
                             "--GameAnalyticsKeys\n----The GameKey is empty or null.\n"
                             "--PelkoFrameworkSettings\n----The FacebookClientToken is null.\n"
                             "--Object Validation\n----Object is null."),
              1);
    EXPECT_EQ(SettingsValidator::Validate(&settings).Errors.size(), 3u);

    PelkoRequiredIntAttribute range;
    range.Min = -1;
    range.Max = 5;
    // Both ends of the range are allowed: -1 and 5 pass, -2 and 6 do not.
    for (const int number : {-2, 0, 6}) EXPECT_FALSE(range.IsValid(number)) << number;
    for (const int number : {-1, 5}) EXPECT_TRUE(range.IsValid(number)) << number;
}

TEST_F(Settings, RemoteTextsAreConvertedOrLeaveTheirFieldAlone) {
    // The result is what the field holds afterwards, so a refused text shows the default, such as
    // 20. Numbers may have blanks around them and a decimal comma, but a whole number refuses
    // "3.0". Switches ignore case yet refuse a leading blank. An enum takes its exact name or its
    // number, and plain text is kept as it came.
    const struct {
        const char* key;
        const char* text;
        const char* result;
        bool isRefused = false;
    } cases[] = {
        {"interstitialFrequency", " 12,5 ", "12.5"},
        {"interstitialFrequency", "1e99", "20", true},
        {"interstitialFrequency", "nan", "20", true},
        {"maxGameCountForInterstitial", "-4", "-4"},
        {"maxGameCountForInterstitial", "3.0", "2", true},
        {"maxGameCountForInterstitial", "99999999999", "2", true},
        {"isAdsEnabled", "OFF", "False"},
        {"isAdsEnabled", "", "False"},
        {"isAdsEnabled", "Y", "True"},
        {"isAdsEnabled", " false", "True", true},
        {"AuthorizationType", "Manual", "Manual"},
        {"AuthorizationType", "0", "Manual"},
        {"AuthorizationType", "manual", "AutoWithSession", true},
        {"latestAppVersion", " 2,1", " 2,1"},
        {"unknown", "1", ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", each.key, each.text));
        // Made anew for each case, so that one override cannot pass for the default of the next.
        PelkoFrameworkSettings fresh;
        Overrides::SetConfigValueFirebase(fresh, each.key, each.text);
        EXPECT_EQ(sdk::ToText(Overrides::GetConfigValue(fresh, each.key)), each.result);
        // The count is compared with a bool: a refusal logs exactly one error, and an unknown key
        // logs none.
        EXPECT_EQ(log.TakeErrors("[Pelko/RemoteConfigEx]"), each.isRefused);
    }
}

TEST_F(Settings, RemoteJsonReplacesOnlyTheLevelEvents) {
    const std::string before = settings.ToJson();
    // Writing every value back as it was read must change nothing.
    for (const auto& [key, value] : Overrides::GetConfigValues(settings)) {
        Overrides::SetConfigValueObject(settings, key, value);
    }
    Overrides::SetConfigValueFirebase(settings, "ReachLevelEvents", "");
    // Unlike a bad number or switch, bad JSON throws, and the list must be left as it was.
    EXPECT_THROW(Overrides::SetConfigValueFirebase(settings, "ReachLevelEvents", "[1]"), sdk::JsonError);
    EXPECT_EQ(settings.ToJson(), before);

    Overrides::SetConfigValueFirebase(
        settings, "ReachLevelEvents",
        R"({"reachLevelEventData": [{"levelIndex": 3, "ios": "i", "android": "a"}]})");
    EXPECT_THAT(settings.AdjustKeys.ReachLevelEvents, ElementsAre(FieldsAre(3, PerPlatform("i", "a"))));
    // The rest of AdjustKeys survives, unlike with SetConfigValuePelko, which replaces the whole
    // object.
    EXPECT_THAT(settings.AdjustKeys.ReachDayEvents, SizeIs(3));
    EXPECT_NE(settings.AdjustKeys.AppToken.Text(), "");
}

}  // namespace
}  // namespace framework
