/*
 * Builds a bar from a dark track panel, a fill image inside it, and an optional goal mark and
 * emoji placed by their share of the length. Both public functions share one track builder and
 * differ in what drives the fill: the caller, or a slider that also carries the emoji as its
 * handle. For a bar that looks full early, the image handed out is an invisible one, whose amount
 * a behaviour copies to the visible fill in its late update.
 */
#include "content/art/widgets/bars.h"

namespace art {

using namespace engine;

namespace {

constexpr float kFillInset = 3;

bool IsUpright(const BarOptions& options) {
    return options.placement.size.y > options.placement.size.x;
}

// Centred on the point at `share` of the bar's length, and sized for an emoji.
Placement AlongBar(const BarOptions& options, float share) {
    // The shorter side is the thickness whichever way the bar lies: 26 gives an emoji 57.2 across.
    const float thickness = std::min(options.placement.size.x, options.placement.size.y);
    return {.anchor = IsUpright(options) ? Vec2(0.5f, share) : Vec2(share, 0.5f),
            .size = Vec2(thickness * 2.2f)};
}

// Passes a fill amount on to the image that is seen, stretched so that it is full at `fullAt`.
class EarlyFill : public Behaviour {
public:
    Ref<Image> source;
    Ref<Image> shown;
    float fullAt = 1;

protected:
    // With `fullAt` at 0.8, an amount of 0.4 shows as 0.5. `fullAt` is a divisor, so it must be
    // above zero.
    void LateUpdate() override { shown->SetFillAmount(source->FillAmount() / fullAt); }
};

Image& AddFill(Object& track, const BarOptions& options) {
    const PanelStyle candy = CandyStyle(options.tone);
    Image& fill = AddPanel(
        track, "Fill", Stretched(kFillInset, kFillInset),
        {.radius = 100, .top = candy.top, .bottom = candy.bottom, .gloss = IsUpright(options) ? 0 : 0.55f});
    fill.fillFrom = IsUpright(options) ? FillFrom::Bottom : FillFrom::Left;
    fill.SetFillAmount(0);
    if (options.fullAt >= 1) return fill;

    // The caller gets this image in place of the fill. It is transparent and serves only to hold
    // the amount, so the caller's values need no scaling.
    auto& amount = AddRect(track, "Amount").Add<Image>();
    amount.color.a = 0;
    amount.SetFillAmount(0);
    auto& early = track.Add<EarlyFill>();
    early.source = amount;
    early.shown = fill;
    early.fullAt = options.fullAt;
    return amount;
}

void AddGoalMark(Object& track, const BarOptions& options) {
    // The mark must be scaled like the visible fill: a goal of 0.6 with `fullAt` at 0.8 stands at
    // 0.75 of the length.
    Placement line = AlongBar(options, *options.goal / options.fullAt);
    const float length = line.size.x * 0.7f;
    line.size = IsUpright(options) ? Vec2(length, 5) : Vec2(5, length);
    AddPanel(track, "Goal", line,
             {.radius = 3, .top = palette::kYellow, .border = 2, .borderColor = palette::kInk});
}

Bar Track(Object& hud, std::string name, const BarOptions& options) {
    Object& root = AddPanel(hud, std::move(name), options.placement, CandyStyle(Tone::Dark, 100)).GetObject();
    root.Add<CanvasGroup>();
    Image& fill = AddFill(root, options);
    if (options.goal) AddGoalMark(root, options);
    return {root, fill};
}

}  // namespace

Bar ProgressBar(Object& hud, const BarOptions& options) {
    const Bar bar = Track(hud, "ProgressBar", options);
    if (!options.emoji.empty()) Icon(bar.root, options.emoji, AlongBar(options, 1), -8);
    return bar;
}

Slider& SliderBar(Object& hud, const BarOptions& options) {
    const Bar bar = Track(hud, "SliderBar", options);
    bar.root.Get<CanvasGroup>().blocksRaycasts = false;
    auto& slider = bar.root.Add<Slider>();
    slider.interactable = false;
    slider.fill = bar.fill;
    if (!options.emoji.empty()) {
        slider.handle = Icon(bar.root, options.emoji, AlongBar(options, 0)).GetObject().Find<RectTransform>();
    }
    return slider;
}

}  // namespace art
