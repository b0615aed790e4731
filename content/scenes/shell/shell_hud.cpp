/*
 * Builds the two strips that stay at the top of the screen, the level's number and the coins with
 * the vibration toggle. They are separate canvases so that each can have its own sort order. Both
 * put their contents in a safe area and on one shared row, and both connect a label to the
 * component that writes it.
 */
#include "content/scenes/shell/shell_hud.h"

#include "content/art/widgets/banners.h"
#include "content/art/widgets/buttons.h"
#include "framework/core/common/pelko_framework_safe_area.h"
#include "game/shell/data/currency_manager.h"
#include "game/shell/data/level_counter_controller.h"
#include "game/shell/haptics/vibration_button_controller.h"

namespace content::screens {

using namespace engine;

namespace {

// Negative because it is measured down from an anchor at the top: half the strip's height, and 2
// more.
constexpr float kRow = -art::kShellHudHeight / 2 - 2;

Object& AddSafeCanvas(Scene& scene, std::string name, int sortOrder) {
    // Returns the inner area, not the canvas, so whatever callers add is laid out within the safe
    // area.
    Object& area = AddRect(MakeScreenCanvas(scene.Create(std::move(name)), sortOrder), "SafeArea");
    area.Add<framework::PelkoFrameworkSafeArea>();
    return area;
}

// Two buttons in one place; the one that shows switches to the other.
void AddVibrationToggle(Object& hud) {
    Object& toggle = AddRect(hud, "VibrationToggle", {.anchor = anchor::kTopLeft, .at = {48, kRow + 2}});
    auto& controller = toggle.Add<VibrationButtonController>();
    const Placement placement{.size = {54, 50}};

    // The button shows the present state and its click asks for the other one, so the "on" button
    // passes 0 and the "off" button 1.
    Button& on = art::IconButton(toggle, "VibrationOnButton", "📳", placement);
    // The controller is captured by reference, which relies on it living on the buttons' parent
    // for as long as they can be clicked.
    on.onClick.Add(controller, [&controller] { controller.VibrationState(0); });

    Button& off = art::IconButton(toggle, "VibrationOffButton", "📳", placement, art::Tone::Grey);
    off.onClick.Add(controller, [&controller] { controller.VibrationState(1); });
    AddPanel(off.GetObject(), "Slash", {.size = {50, 6}},
             {.radius = 3, .top = art::palette::kRed, .border = 2})
        .GetObject()
        .SetLocalEulerAngles({0, 0, 42});
    // Only one of the two may show, and "on" is the one at the start. The slash is a child of
    // "off", so it hides with it.
    off.GetObject().SetActive(false);

    // The order counts: "on" first, then "off".
    controller.vibrationButton = {on.GetObject(), off.GetObject()};
}

}  // namespace

LevelCounterController& AddLevelLabel(Scene& scene, int sortOrder) {
    Object& hud = AddSafeCanvas(scene, "LevelLabel", sortOrder);
    Text& label = art::Label(hud, "", {.anchor = anchor::kTop, .at = {0, kRow}, .size = {232, 56}}, 42);
    // Keeps a long number on one line instead of breaking it within the 232-wide box.
    label.format.wrap = false;
    auto& controller = hud.Add<LevelCounterController>();
    controller.levelText = label;
    return controller;
}

void AddCoinsAndToggle(Scene& scene, int sortOrder, CurrencyManager& currency) {
    Object& hud = AddSafeCanvas(scene, "CoinsAndToggle", sortOrder);
    // The pill reads "0" until the currency manager writes to this label.
    currency.currencyText =
        art::CounterPill(hud, "", "0", {.anchor = anchor::kTopRight, .at = {-74, kRow}}).label;
    AddVibrationToggle(hud);
}

}  // namespace content::screens
