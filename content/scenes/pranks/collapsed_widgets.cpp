/*
 * Builds HUD widgets that are complete but have scale zero, so that opening one takes only a
 * change of scale.
 */
#include "content/scenes/pranks/collapsed_widgets.h"

namespace content {

Object& Collapse(Object& widget, float openScale) {
    // The list is taken before "Resized" is added, or that object would be made its own child.
    const std::vector<Object*> parts = widget.Children();
    Object& resized = AddRect(widget, "Resized", {});
    // Cancels the opening scale: opened to 2, the parts show at 2 * 0.5 = 1. `openScale` must not
    // be zero.
    resized.SetLocalScale(1 / openScale);
    for (Object* part : parts) part->SetParent(resized, false);
    widget.SetLocalScale(0);
    return widget;
}

art::Bar CollapsedBar(Object& hud, std::string emoji, float winningFill, float openScale) {
    Object& holder = AddRect(hud, "Bar", {.anchor = anchor::kTop, .at = {0, -118}});
    const art::Bar bar = art::ProgressBar(
        holder, {.placement = {.size = {300, 26}}, .emoji = std::move(emoji), .fullAt = winningFill});
    return {Collapse(holder, openScale), bar.fill};
}

Object& CollapsedChoice(Object& hud, std::string name, const art::Choice& choice, int column,
                        const Trackable& owner, std::function<void()> press) {
    // The columns give x = -170, 0 and 170.
    const Placement place{.anchor = anchor::kBottom, .at = {170 * column, 150}};
    Button& button = art::ChoiceButton(hud, std::move(name), choice, place);
    button.onClick.Add(owner, std::move(press));
    button.GetObject().SetLocalScale(0);
    return button.GetObject();
}

}  // namespace content
