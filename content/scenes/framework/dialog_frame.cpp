/*
 * Makes the common frame of a dialog: a dimmed modal canvas with a card, a turning sunburst and an
 * emoji over its top, and a ribbon with the title. BuildDialogFrame returns the dimmer, the
 * content and the title's label, so that a caller can add the rest. PopIn gives an object its
 * growing entrance.
 */
#include "content/scenes/framework/dialog_frame.h"

#include "content/art/widgets/idle_motion.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"

namespace content {

using namespace engine;

namespace {

// Not a tween, which the end of a level would kill half way.
class PopInMotion : public Behaviour {
    static constexpr float kDuration = 0.25f;

    // Grows anew each time that the object is switched on.
    void OnEnable() override { StartRoutine(Grow()); }

    Routine Grow() {
        // Unscaled time, so that it grows even while the game's time stands still.
        for (float elapsed = 0; elapsed < kDuration; elapsed += Time::UnscaledDelta()) {
            GetObject().SetLocalScale(Vec3(Eased(Ease::OutBack, elapsed / kDuration)));
            co_await NextFrame();
        }
        // The loop stops short of the full duration, so the exact size is set here.
        GetObject().SetLocalScale(Vec3(1));
    }
};

}  // namespace

DialogFrame BuildDialogFrame(Object& root, Vec2 size, std::string_view emoji, std::string title,
                             art::Tone tone) {
    MakeScreenCanvas(root, sort_order::kPopup, CanvasPointer::Modal);
    Image& dimmer = art::Dimmer(root, 0.78f);
    Object& content = AddRect(root, "Content", {.at = {0, -50}, .size = size});

    // Sunburst and emoji share this point, 92 above the top edge, and so stay concentric.
    const Vec2 crest{0, 92};
    art::Spin(art::Sunburst(content, {.anchor = anchor::kTop, .at = crest, .size = {440, 440}},
                            art::palette::kCream.WithAlpha(0.6f)));
    art::Card(content, Stretched());
    art::Sway(
        art::Icon(content, emoji, {.anchor = anchor::kTop, .at = crest, .size = {136, 136}}).GetObject());
    Object& ribbon =
        art::Panel(content, {.anchor = anchor::kTop, .size = {size.x - 60, 74}}, tone).GetObject();
    return {dimmer, content, art::Label(ribbon, std::move(title), Stretched(18, 6), 38)};
}

Button& CloseButton(Object& parent, std::string name, Placement placement, art::Tone tone) {
    // Replaces whatever size the caller gave.
    placement.size = {56, 56};
    Object& button = AddPanel(parent, std::move(name), placement, art::CandyStyle(tone, 28)).GetObject();
    for (const float tilt : {-45.0f, 45.0f}) {
        AddPanel(button, "Stroke", {.size = {32, 7}}, {.radius = 4})
            .GetObject()
            .SetLocalEulerAngles({0, 0, tilt});
    }
    return button.Add<Button>();
}

void PopIn(Object& object) {
    object.Add<PopInMotion>();
}

}  // namespace content
