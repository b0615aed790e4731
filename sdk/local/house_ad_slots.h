#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "sdk/ad_mediation.h"
#include "sdk/local/views.h"

// The three kinds of house ad. Each raises the events that it is given, which must outlive it.
namespace sdk {

class FullScreenSlot : public engine::Trackable {
public:
    struct Format {
        std::string name;
        // Until the ad may be closed or, if it gives a reward, until that is earned.
        float seconds = 0;
        bool givesReward = false;
        double revenue = 0;
    };

    FullScreenSlot(Format format, std::vector<engine::Template> ads, AdEvents& events);

    engine::Task<> Load(std::string adUnit);
    bool IsReady(const std::string& adUnit) const { return loadedUnit == adUnit; }
    // Fails to display when no ad is loaded, another is up, or the service is not working.
    engine::Task<> Show(std::string adUnit, std::string placement);
    std::string Status() const;

private:
    FullScreenAdView& OpenNextAd();

    const Format format;
    const std::vector<engine::Template> ads;
    AdEvents& events;
    std::optional<std::string> loadedUnit;
    bool isLoading = false;
    size_t shownCount = 0;
};

class BannerSlot : public engine::Trackable {
public:
    BannerSlot(std::vector<engine::Template> ads, AdEvents& events);

    void Create(const std::string& newAdUnit, BannerPosition newPosition);
    void Destroy();
    void SetShown(bool shown);
    void SetBackground(engine::Color color);
    void SetAutoRefresh(bool refreshes) { isRefreshing = refreshes; }
    std::string Status() const;

private:
    engine::Routine KeepLoading();
    void OpenNextAd();
    void UpdateView();

    const std::vector<engine::Template> ads;
    AdEvents& events;
    std::string adUnit;
    BannerPosition position = BannerPosition::BottomCentre;
    engine::Color background{0, 0, 0, 0};
    engine::RoutineHandle loading;
    engine::Ref<BannerView> view;
    size_t loadedCount = 0;
    bool isShown = false;
    bool isRefreshing = true;
};

}  // namespace sdk
