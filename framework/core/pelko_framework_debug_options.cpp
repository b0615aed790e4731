/*
 * Builds the framework's entries for the debug panel as a list of group, name and handler. The ad
 * entries go straight to the PelkoFramework facade, while the icon and Firebase entries run this
 * page's own methods. The icon name is the page's one piece of state: the text entry writes it,
 * and SetIcon hands it to the platform.
 */
#include "framework/core/pelko_framework_debug_options.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "framework/core/common/app_icon.h"
#include "framework/core/common/extensions.h"
#include "framework/core/pelko_framework.h"
#include "framework/services/analytics/firebase_app_wrapper.h"

namespace framework {

PelkoFrameworkDebugOptions& PelkoFrameworkDebugOptions::Instance() {
    return engine::RunState<PelkoFrameworkDebugOptions>();
}

// The handlers that capture this call back into the page later, so the list must not be used once
// the page is gone. Static facade members whose signature fits are passed as they are; the two
// that show ads take parameters, so lambdas supply them, with an empty completion in both cases.
std::vector<sdk::DebugOption> PelkoFrameworkDebugOptions::Options() {
    using Action = sdk::DebugOption::Action;
    using Flag = sdk::DebugOption::Flag;
    using Text = sdk::DebugOption::Text;
    return {
        {"Icon", "IconName",
         Text{[this] { return IconName(); }, [this](std::string name) { SetIconName(name); }}},
        {"Icon", "SetIcon", Action([this] { SetIcon(); })},
        {"Ads", "IsRewardedSkipped",
         Flag{PelkoFramework::IsRewardedSkipped, PelkoFramework::SetRewardedSkipped}},
        {"Ads", "IsInterstitialSkipped",
         Flag{PelkoFramework::IsInterstitialSkipped, PelkoFramework::SetInterstitialSkipped}},
        {"Ads", "ShowBanner", Action(PelkoFramework::ShowBanner)},
        {"Ads", "HideBanner", Action(PelkoFramework::HideBanner)},
        {"Ads", "ShowInterstitial", Action([] { PelkoFramework::ForceToShowInterstitial(); })},
        {"Ads", "ShowRewarded", Action([] { PelkoFramework::ShowRewardedVideo("", nullptr); })},
        {"Ads", "ShowMediationDebugger", Action(PelkoFramework::ShowMediationDebugger)},
        {"Firebase", "GetFirebaseInstanceId", Action([this] { GetFirebaseInstanceId(); })},
    };
}

std::string PelkoFrameworkDebugOptions::IconName() {
    iconName = PelkoFramework::GetCurrentAlternateIcon();
    return iconName;
}

void PelkoFrameworkDebugOptions::SetIcon() const {
    iOS::SetAlternateIconName(iconName);
}

engine::Task<> PelkoFrameworkDebugOptions::GetFirebaseInstanceId() {
    const std::optional<std::string> id = co_await FirebaseAppWrapper::GetInstanceToken();
    if (id) Extensions::CopyToClipboard(*id);
    engine::Log::Info("Firebase instance id copied to clipboard successfully!");
    engine::Log::Info("{}", id.value_or(""));
}

}  // namespace framework
