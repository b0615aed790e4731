/*
 * Plays ads from the given templates, in rotation, and reports them through AdEvents as a
 * mediation service would. A full-screen slot is driven by its caller: Load marks one ad unit as
 * loaded, and Show uses that up. A banner slot drives itself once created, in a routine that
 * fetches, opens, reports revenue and refreshes, while its setters change only the state that
 * UpdateView applies. Both hold AdEvents by reference, so the events must outlive them.
 */
#include "sdk/local/house_ad_slots.h"

#include <fmt/format.h>

#include "engine/core/scene.h"
#include "engine/platform/device.h"
#include "sdk/local/local_setup.h"

namespace sdk {
namespace {

constexpr const char* kNetworkName = "House";
constexpr const char* kNoFill = "No fill";
constexpr double kBannerRevenue = 0.0002;
constexpr float kBannerRefreshSeconds = 60;
constexpr float kBannerRetrySeconds = 10;

engine::Task<bool> FetchAd() {
    const bool succeeded = co_await AnswerFrom(ServiceId::Ads);
    // Asked after the wait, so a connection lost in the meantime counts as no fill.
    co_return (succeeded && engine::Device::IsOnline());
}

}  // namespace

FullScreenSlot::FullScreenSlot(Format format, std::vector<engine::Template> ads, AdEvents& events)
    : format(std::move(format)), ads(std::move(ads)), events(events) {}

// The ad unit is taken by value because the coroutine goes on after the caller's string may be
// gone.
engine::Task<> FullScreenSlot::Load(std::string adUnit) {
    // A call during a load is dropped without an event, even if it names another ad unit.
    if (isLoading) co_return;
    isLoading = true;
    const bool succeeded = co_await FetchAd();
    // Cleared before the events, so that a handler of `loadFailed` can call Load again.
    isLoading = false;
    if (succeeded) {
        loadedUnit = adUnit;
        events.loaded.Raise();
    } else {
        events.loadFailed.Raise(kNoFill);
    }
}

engine::Task<> FullScreenSlot::Show(std::string adUnit, std::string placement) {
    const bool canShow =
        IsReady(adUnit) && IsWorking(ServiceId::Ads) && !engine::Scenes::FindFirst<FullScreenAdView>();
    // Any attempt uses up the loaded ad, even one that fails, so the caller must load again after
    // `displayFailed`.
    loadedUnit.reset();
    // The view opens at once, so that no further touch reaches the game. Its events wait for the next frame.
    const engine::CompletionSource<> closed;
    if (canShow) OpenNextAd().onClosed.Add(*this, [closed] { closed.Complete(); });
    co_await engine::NextFrame();
    if (!canShow) {
        events.displayFailed.Raise("The ad cannot be shown now");
        co_return;
    }

    events.displayed.Raise();
    // Lives in this coroutine, and handlers get a pointer to it: they must copy what they want to
    // keep.
    const AdInfo info{adUnit, format.name, kNetworkName, placement, format.revenue};
    events.revenuePaid.Raise(adUnit, &info);
    co_await closed.GetTask();
    events.hidden.Raise();
}

FullScreenAdView& FullScreenSlot::OpenNextAd() {
    const engine::WakeLater wakeLater;
    // With three ads the index runs 0, 1, 2, 0. The remainder needs at least one ad in the list.
    auto& view = OpenView(ads.at(shownCount++ % ads.size())).Get<FullScreenAdView>();
    view.duration = format.seconds;
    view.onClicked.Add(*this, [this] { events.clicked.Raise(); });
    // The reward hangs on the countdown, not on the closing of the ad.
    if (format.givesReward) view.onCountdownOver.Add(*this, [this] { events.rewardReceived.Raise(); });
    return view;
}

std::string FullScreenSlot::Status() const {
    // A loaded ad takes precedence: the slot says "ready" even while another load is under way.
    const char* state = loadedUnit ? "ready" : isLoading ? "loading" : "not loaded";
    return fmt::format("{}, {} shown", state, shownCount);
}

BannerSlot::BannerSlot(std::vector<engine::Template> ads, AdEvents& events)
    : ads(std::move(ads)), events(events) {}

void BannerSlot::Create(const std::string& newAdUnit, BannerPosition newPosition) {
    // While the routine runs, a second Create changes nothing, not even the position; Destroy has
    // to come first.
    if (loading.IsRunning()) return;
    adUnit = newAdUnit;
    position = newPosition;
    loading = KeepLoading().Start(*this);
}

void BannerSlot::Destroy() {
    // Stopped first, so that the routine cannot open another view. Clearing `isShown` lets the
    // next banner start out hidden.
    loading.Stop();
    isShown = false;
    if (view) view->GetObject().DestroyNow();
}

void BannerSlot::SetShown(bool shown) {
    // May come before any ad has loaded: the flag is kept, and OpenNextAd applies it to the new
    // view.
    isShown = shown;
    UpdateView();
}

void BannerSlot::SetBackground(engine::Color color) {
    background = color;
    UpdateView();
}

engine::Routine BannerSlot::KeepLoading() {
    while (true) {
        const bool succeeded = co_await FetchAd();
        // The old ad goes whether or not a new one came, so no banner is visible during the wait
        // for a retry.
        if (view) view->GetObject().DestroyNow();
        if (!succeeded) {
            events.loadFailed.Raise(kNoFill);
            co_await engine::RealSeconds(kBannerRetrySeconds);
            continue;
        }
        OpenNextAd();
        events.loaded.Raise();

        // Only a banner that is seen pays.
        co_await engine::Until([this] { return isShown; });
        const AdInfo info{adUnit, "BANNER", kNetworkName, "", kBannerRevenue};
        events.revenuePaid.Raise(adUnit, &info);

        co_await engine::Seconds(kBannerRefreshSeconds);
        // A banner hidden when the 60 seconds end keeps its ad, and is refreshed once it is shown
        // again with refreshing on.
        co_await engine::Until([this] { return isShown && isRefreshing; });
    }
}

void BannerSlot::OpenNextAd() {
    view = OpenView(ads.at(loadedCount++ % ads.size())).Get<BannerView>();
    view->button->onClick.Add(*this, [this] { events.clicked.Raise(); });
    const engine::Vec2 edge =
        position == BannerPosition::TopCentre ? engine::anchor::kTop : engine::anchor::kBottom;
    // Stretching across with no extra width fills the parent's width. Using the edge as pivot too
    // makes the banner extend inwards from it.
    view->background->GetObject().Get<engine::RectTransform>().Place(
        {.anchor = edge, .size = {0, BannerView::kHeight}, .pivot = edge, .stretch = {1, 0}});
    UpdateView();
}

void BannerSlot::UpdateView() {
    if (!view) return;
    view->background->color = background;
    view->GetObject().SetActive(isShown);
}

std::string BannerSlot::Status() const {
    return fmt::format("{}, {}", view ? "loaded" : "not loaded", isShown ? "shown" : "hidden");
}

}  // namespace sdk
