/*
 * Builds captions for the HUD. Each function puts together a root object with a plate, words and
 * in some cases an icon, and returns the root with its label, so that the caller can move the one
 * and change the other.
 */
#include "content/art/widgets/banners.h"

#include "content/art/widgets/idle_motion.h"
#include "engine/ui/layout.h"

namespace art {

using namespace engine;

Caption TaskBanner(Object& hud, std::string_view emoji, std::string task, Placement placement, Tone tone) {
    Object& root =
        AddPanel(hud, "TaskBanner", OrSized(placement, {460, 78}), CandyStyle(tone, 28)).GetObject();
    const float iconRoom = emoji.empty() ? 0 : 66;
    if (!emoji.empty())
        Sway(Icon(root, emoji, {.anchor = anchor::kLeft, .at = {47, 3}, .size = {72, 72}}).GetObject());
    // An icon takes 66 of the width: the words give that up and shift by half of it, 33, to stay
    // centred in the rest.
    const Placement words{.at = {iconRoom / 2, 1}, .size = {-iconRoom - 36, -8}, .stretch = {1, 1}};
    return {root, Label(root, std::move(task), words, 38)};
}

Caption StartBanner(Object& hud, std::string_view emoji, std::string task) {
    const Caption banner = TaskBanner(hud, emoji, std::move(task));
    Pulse(Label(banner.root, "Tap to start", {.at = {0, 70}}, 34).GetObject());
    return banner;
}

Caption PopInBanner(Object& hud, std::string text, Tone tone, Placement placement) {
    Object& root = AddRect(hud, "PopInBanner", placement);
    Object& plate = AddPanel(root, "Plate", {}, CandyStyle(tone, 30)).GetObject();
    plate.SetLocalEulerAngles({0, 0, 4});
    Text& label = Label(plate, std::move(text), Stretched(30, 12), 50);

    auto& fit = plate.Add<FitToText>();
    fit.text = label;
    fit.maxTextWidth = 420;
    // The same insets as the label's own above, so that the fitted plate leaves the text its room.
    fit.padding = {30, 12};
    fit.minSize = placement.size;
    // Starts at scale 0, so nothing shows until the root is scaled up. The tilt sits on the plate
    // and is unaffected.
    root.SetLocalScale(Vec3(0));
    return {root, label};
}

Caption CounterPill(Object& hud, std::string_view emoji, std::string text, Placement placement) {
    // The size must be settled first, as the rest is measured from its height: 39 gives letters of
    // about 26 and an icon of about 62.
    placement = OrSized(placement, {116, 39});
    const float height = placement.size.y;
    Object& root = AddPanel(hud, "CounterPill", placement, CandyStyle(Tone::Dark, height)).GetObject();
    const Placement words{.at = {height * 0.36f, 1}, .size = {-height * 1.2f, 0}, .stretch = {1, 1}};
    Text& label = Label(root, std::move(text), words, height * 0.67f);
    label.format.wrap = false;

    const Placement end{.anchor = anchor::kLeft,
                        .at = {height * 0.22f, 1},
                        .size = Vec2(height * (emoji.empty() ? 1.28f : 1.6f))};
    if (emoji.empty()) {
        Coin(root, end);
    } else {
        Icon(root, emoji, end);
    }
    return {root, label};
}

}  // namespace art
