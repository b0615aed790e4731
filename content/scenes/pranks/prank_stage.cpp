/*
 * Small builders for parts that the rules bring into play later: widgets made at scale zero, a
 * kissing rig that starts disabled, a gaze and a cart on a track. Each returns what it made, so
 * that the caller can hand it to the rules.
 */
#include "content/scenes/pranks/prank_stage.h"

namespace content {

Object& Collapse(Object& widget, float openScale) {
    // The children are listed before "Resized" is added, so that it isn't made its own parent.
    // With an openScale of 2 the parts sit at 0.5, and the opened widget shows them at 1. The
    // scale must not be zero, and children added to the widget later miss this correction.
    const std::vector<Object*> parts = widget.Children();
    Object& resized = AddRect(widget, "Resized", {});
    resized.SetLocalScale(1 / openScale);
    for (Object* part : parts) part->SetParent(resized, false);
    widget.SetLocalScale(0);
    return widget;
}

art::Bar CollapsedBar(Object& hud, std::string emoji, float winningFill, float openScale) {
    Object& holder = AddRect(hud, "Bar", {.anchor = anchor::kTop, .at = {0, -118}});
    const art::Bar bar = art::ProgressBar(
        holder, {.placement = {.size = {300, 26}}, .emoji = std::move(emoji), .fullAt = winningFill});
    // The fill moves along with its parent, so the reference to it still holds after the collapse.
    return {Collapse(holder, openScale), bar.fill};
}

Object& CollapsedChoice(Object& hud, std::string name, const art::Choice& choice, int column,
                        const Trackable& owner, std::function<void()> press) {
    const Placement place{.anchor = anchor::kBottom, .at = {170 * column, 150}};
    Button& button = art::ChoiceButton(hud, std::move(name), choice, place);
    button.onClick.Add(owner, std::move(press));
    // There is no inner resizing here, so the button has its built size when opened to a scale of
    // 1.
    button.GetObject().SetLocalScale(0);
    return button.GetObject();
}

KissingRig& AddKiss(Object& parent, FullBodyIk& one, FullBodyIk& other) {
    auto& rig = parent.Create("Kiss").Add<KissingRig>();
    rig.partner1.body = one;
    rig.partner2.body = other;
    rig.SetEnabled(false);
    return rig;
}

LookAtIk& AddGaze(const art::Person& person, Object& target, float weight) {
    auto& gaze = person.root->Add<LookAtIk>();
    gaze.target = target;
    gaze.positionWeight = weight;
    return gaze;
}

DollyCart& AddCart(Scene& scene, std::string name, float endZ) {
    auto& cart = scene.Create(std::move(name)).Add<DollyCart>();
    // The track is an object of its own rather than a child of the cart, so it stays put while the
    // cart moves.
    cart.spline = scene.Create("Track").Add<DollyTrack>(std::vector<Vec3>{Vec3(0), {0, 0, endZ}});
    cart.facesForward = false;
    return cart;
}

}  // namespace content
