/*
 * Builds the three slots from the view templates and answers the mediation calls that belong to no
 * single slot: the start, the debugger page and the screen density. The slots hold references to
 * the inherited events `interstitial`, `rewarded` and `banner`, which exist before the slots are
 * built and outlive them.
 */
#include "sdk/local/house_ads.h"

#include <fmt/format.h>

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "sdk/local/local_setup.h"

namespace sdk {
namespace {

// Made up, in US dollars, so that the revenue reports have something to carry.
constexpr double kInterstitialRevenue = 0.004;
constexpr double kVideoRevenue = 0.012;

const char* YesOrNo(bool flag) {
    return flag ? "yes" : "no";
}

}  // namespace

HouseAds::HouseAds(const ViewTemplates& views)
    : page(views.page),
      interstitialSlot({.name = "INTER", .seconds = kInterstitialSeconds, .revenue = kInterstitialRevenue},
                       views.interstitials, interstitial),
      rewardedSlot(
          {.name = "REWARDED", .seconds = kVideoSeconds, .givesReward = true, .revenue = kVideoRevenue},
          views.videos, rewarded),
      bannerSlot(views.banners, banner) {}

engine::Task<> HouseAds::Start() {
    co_await AnswerFrom(ServiceId::Ads);
    // Set before the event is raised, so a handler that opens the debugger already reads that the
    // ads have started.
    hasStarted = true;
    initialized.Raise({ConsentDialogState::DoesNotApply});
}

void HouseAds::ShowMediationDebugger() {
    OpenPage(
        page, "Mediation debugger",
        fmt::format("Network: house ads ({})\nStarted: {}\nKey set: {}\nUser consent: {}\nDo not sell: {}\n\n"
                    "Interstitial: {}\nRewarded video: {}\nBanner: {}",
                    kServiceModeNames.at(static_cast<size_t>(ModeOf(ServiceId::Ads))), YesOrNo(hasStarted),
                    YesOrNo(hasKey), YesOrNo(hasUserConsent), YesOrNo(isDoNotSell), interstitialSlot.Status(),
                    rewardedSlot.Status(), bannerSlot.Status()));
}

float HouseAds::GetScreenDensity() const {
    // Compares widths only: a screen 1080 wide over a canvas 720 wide gives 1.5.
    return engine::Screen::Size().x / engine::ScreenCanvasSize().x;
}

}  // namespace sdk
