#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

// What the local services show. They choose no look: the game's templates build these behaviours.
namespace sdk {

// Game time stands still for as long as it is up, so that no level runs on behind it.
class CoveringView : public engine::Behaviour {
private:
    void OnEnable() final { timeHold.emplace(); }
    void OnDisable() final { timeHold.reset(); }

    std::optional<engine::TimeHold> timeHold;
};

// A full-screen ad with a countdown in unscaled time.
class FullScreenAdView : public CoveringView {
public:
    // Active during the countdown, and after it.
    engine::Ref<engine::Object> whilePlaying;
    engine::Ref<engine::Object> onceOver;
    engine::Ref<engine::Text> secondsLeft;
    engine::Ref<engine::Image> progress;
    float duration = 1;

    // For the template's buttons.
    void Click() const { onClicked.Raise(); }
    void Close();

    engine::Event<> onClicked;
    engine::Event<> onCountdownOver;
    engine::Event<> onClosed;

private:
    void Awake() override { ShowCountdown(); }
    void Update() override;
    void ShowCountdown();

    float elapsed = 0;
};

class BannerView : public engine::Behaviour {
public:
    // In canvas units.
    static constexpr float kHeight = 40;

    // Covers the strip that is placed at the top or the bottom of its parent.
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Button> button;
};

class DialogView : public CoveringView {
public:
    // Each button has a Text among its children.
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Button> accept;
    engine::Ref<engine::Button> postpone;
    engine::Ref<engine::Button> reject;
};

// A few words that go away by themselves.
class NoticeView : public CoveringView {
private:
    void Start() override { StartRoutine(CloseSoon()); }
    engine::Routine CloseSoon();
};

// A page of plain text that closes itself.
class PageView : public CoveringView {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> body;
    // Inactive unless the page has a use for it.
    engine::Ref<engine::Button> openOutside;
};

// Each template has the view of its kind on its root. The ads of a list take turns.
struct ViewTemplates {
    std::vector<engine::Template> interstitials;
    std::vector<engine::Template> videos;
    std::vector<engine::Template> banners;
    engine::Template ratingDialog;
    engine::Template ratingThanks;
    engine::Template page;
};

// Builds a view among the objects that survive scene loads.
engine::Object& OpenView(const engine::Template& recipe);
PageView& OpenPage(const engine::Template& recipe, const std::string& title, const std::string& body);

}  // namespace sdk
