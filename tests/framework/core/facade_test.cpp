// What the framework offers to testers and to other games, and this game's own flow never reaches.
#include <algorithm>

#include "engine/ui/queries.h"
#include "framework/core/common/install_service_attribute.h"
#include "framework/core/pelko_framework_debug_options.h"
#include "framework/core/settings/remote_config_extension.h"
#include "framework/services/ads/ad_service.h"
#include "framework/services/ads/reflection_helpers.h"
#include "framework/services/analytics/pelko_analytics.h"
#include "framework/services/apptracking/native_popups.h"
#include "framework/services/rating/rating_service.h"
#include "framework/services/service_installers.h"
#include "tests/framework/framework_test.h"

namespace framework {
namespace {

using namespace testing;
using sdk::ServiceId;

class Facade : public FrameworkTest {
protected:
    // An unknown name ends only this helper, because ASSERT_NE returns from the function it stands
    // in; the calling test goes on with the failure noted. std::get throws if the option holds
    // something other than an action. The wait gives whatever the action opened half a second to
    // appear.
    void Choose(std::string_view name) {
        const auto options = PelkoFrameworkDebugOptions::Instance().Options();
        const auto option = std::ranges::find(options, name, &sdk::DebugOption::name);
        ASSERT_NE(option, options.end());
        std::get<sdk::DebugOption::Action>(option->control)();
        Wait(0.5f);
    }
};

TEST_F(Facade, TheDebugOptionsShowAdsAndCopyTheInstallationId) {
    Start();
    std::string clipboard;
    engine::Device::OnCopyToClipboard().Add(*this, [&](const std::string& text) { clipboard = text; });
    Choose("GetFirebaseInstanceId");
    EXPECT_THAT(clipboard, StartsWith("installation-of-"));

    int videos = 0;
    PelkoFramework::OnRewardedShown().Add(*this, [&videos] { ++videos; });
    Choose("ShowRewarded");
    ASSERT_TRUE(Tap("AdSkip"));
    EXPECT_EQ(videos, 1) << "only the display is passed on, not the dismissal";

    Choose("ShowMediationDebugger");
    // The skipped video still counts as shown, and the next one is already loaded.
    EXPECT_THAT(engine::VisibleTexts(), Contains(HasSubstr("Rewarded video: ready, 1 shown")));
    EXPECT_TRUE(Tap("PageClose"));
}

TEST_F(Facade, TheBannerIsRefreshedOnlyWhileThatIsOn) {
    Start();
    std::vector<float> heights;
    PelkoFramework::OnBannerLoaded().Add(*this, [&heights](float height) { heights.push_back(height); });
    PelkoFramework::StopAutoRefresh();
    // No banner loads in 70 seconds while refreshing is off. Turning it on brings exactly one
    // within a second, so the first load does not wait for a long interval.
    Wait(70);
    EXPECT_THAT(heights, IsEmpty());
    PelkoFramework::StartAutoRefresh();
    Wait(1);
    EXPECT_THAT(heights, ElementsAre(PelkoFramework::BannerHeight()));
}

TEST_F(Facade, OtherMediationsReportRevenueUnderTheirOwnSource) {
    Start();
    // Drops what the start sent, since the exact lists below must hold nothing but these two
    // impressions.
    events.clear();
    PelkoAnalytics& analytics = Host().AnalyticsService();
    analytics.OnIronsourceImpressionTracked(0.5, "Network", "first", "unused", "level", {{"extra", 1}});
    analytics.OnBeaconImpressionTracked(0.5, "Network", "second", "unused", "level", {});
    EXPECT_THAT(Sent("ad_revenue", "source", ServiceId::Adjust), ElementsAre("ironsource_sdk", "mopub"));
    EXPECT_THAT(Sent("custom_ad_impression", "ad_type"), ElementsAre("first", "second"));
    EXPECT_THAT(Sent("custom_ad_impression", "placement"), Each("level"));
    // Sent gives values as text and leaves out events without the parameter; the second impression
    // has no extra, so one entry remains.
    EXPECT_THAT(Sent("custom_ad_impression", "extra"), ElementsAre("1"));
    // The extra parameter collides with the placement that the event already carries, and the call
    // throws.
    EXPECT_THROW(analytics.OnBeaconImpressionTracked(0, "Network", "third", "", "level", {{"placement", 1}}),
                 std::invalid_argument);
}

TEST_F(Facade, TheFirstRatingIsForetoldOnceItsThresholdIsReached) {
    Start();
    const RatingService& rating = *Host().RatingService();
    EXPECT_FALSE(rating.WillShowFirstRating());
    // A call for an unhappy player counts towards the threshold without using up the first rating;
    // the next call, for a happy one, uses it.
    PelkoFramework::ReadyToShowRating(/*isPlayerHappy=*/false);
    EXPECT_TRUE(rating.WillShowFirstRating());
    PelkoFramework::ReadyToShowRating(/*isPlayerHappy=*/true);
    EXPECT_FALSE(rating.WillShowFirstRating());
}

TEST_F(Facade, OnlyTheFirstButtonOfANativeAlertAuthorises) {
    Prepare();
    std::vector<AppTrackingResult> answers;
    iOSNativePopup::OnCompletedEvent().Add(*this,
                                           [&](AppTrackingResult answer) { answers.push_back(answer); });
    // The button arrives as text. "0" authorises, while "1" and the unlisted "7" both deny.
    for (const char* button : {"0", "1", "7"}) {
        NativePopupFactory{"Title", "Message", "Yes", "No"}.Initialize();
        engine::Scenes::FindObject("iOSNativePopup")->Get<iOSNativePopup>().OnNativePopupCallback(button);
        // Gives the answered popup a frame to go, as the next round looks one up by the same name.
        Wait(kOneFrame);
    }
    using enum AppTrackingResult;
    EXPECT_THAT(answers, ElementsAre(Authorized, Denied, Denied));
    EXPECT_FALSE(engine::Scenes::FindObject("iOSNativePopup"));
}

TEST_F(Facade, AConfigValueRefusesWhatItsViewCannotHoldAndReplacesAWholeJsonField) {
    Prepare();
    EXPECT_TRUE(PelkoConfigValue{"Yes"}.BooleanValue());
    // This is 2^32, so the view must be wider than 32 bits. 9223372036854775808 below is 2^63, one
    // more than a signed 64-bit number holds, and 1e999 is beyond a double.
    EXPECT_EQ(PelkoConfigValue{"4294967296"}.LongValue(), 4294967296);
    EXPECT_THROW(PelkoConfigValue{"maybe"}.BooleanValue(), std::invalid_argument);
    EXPECT_THROW(PelkoConfigValue{"9223372036854775808"}.LongValue(), std::invalid_argument);
    EXPECT_THROW(PelkoConfigValue{"1e999"}.DoubleValue(), std::invalid_argument);

    PelkoFrameworkSettings settings = *PelkoFrameworkSettings::LoadAsset();
    // The key names one list, yet this setter reads the text as the whole AdjustKeys object: the
    // day events, absent from the text, end up empty. SetConfigValueFirebase with the same key
    // changes the level events alone, as settings_test.cpp shows.
    PelkoFrameworkSettingsRemoteConfigExtension::SetConfigValuePelko(settings, "ReachLevelEvents",
                                                                     {R"({"AppToken": {"android": "new"}})"});
    EXPECT_EQ(settings.AdjustKeys.AppToken.Text(), "new");
    EXPECT_THAT(settings.AdjustKeys.ReachDayEvents, IsEmpty());
}

TEST_F(Facade, InstallersAndAdaptersAreFoundByType) {
    Prepare();
    engine::Container container;
    InstallPelkoFrameworkServiceAttribute::InvokeInstaller<AppTrackingInstaller>(container);
    EXPECT_TRUE(container.HasBinding<IAppTrackingService>());
    InstallPelkoFrameworkServiceAttribute::InvokeInstaller<AdService>(container);
    EXPECT_EQ(log.Take(engine::LogLevel::Info, "AdService is missing"), 1);

    const std::vector<RegisteredType> adapters =
        ReflectionHelpers::GetAllDerivedTypes(CurrentDomain(), typeid(AdService));
    ASSERT_EQ(adapters.size(), 1u);
    // Nothing derives from the adapter, and GetAllDerivedTypes does not count the type asked
    // about. GetTypesWithInterface does, so the one type it finds is the adapter itself.
    EXPECT_EQ(ReflectionHelpers::GetAllDerivedTypes(CurrentDomain(), adapters[0].type).size(), 0u);
    EXPECT_EQ(ReflectionHelpers::GetTypesWithInterface(CurrentDomain(), adapters[0].type).size(), 1u);
}

}  // namespace
}  // namespace framework
