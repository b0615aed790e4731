/*
 * Tells what the interface shows and what can be pressed, working it out afresh at each call. A
 * point goes from an object's own space through its `CanvasState` to device coordinates and then
 * to screen pixels, or the other way. Whether a control can be pressed is settled by a hit test at
 * its centre, both for a single control and for the searches over the active ones.
 */
#include "engine/ui/queries.h"

#include <algorithm>

#include "engine/core/roster.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

void AppendTexts(const std::vector<PlacedGraphic>& graphics, std::vector<std::string>& texts) {
    for (const PlacedGraphic& placed : graphics) {
        const auto* label = dynamic_cast<const Text*>(placed.graphic);
        // The whole rectangle is tested, so a label that is partly clipped still counts and gives
        // its full text.
        if (label && !label->text.empty() &&
            placed.state.DeviceBounds(placed.bounds).Overlaps(placed.state.clip)) {
            texts.push_back(WithoutMarkup(label->text));
        }
    }
}

// The controls of the enabled canvases, the topmost first.
std::vector<Control*> ActiveControls() {
    const std::optional<CanvasView> view = MainCanvasView();
    std::vector<Control*> controls;
    for (Canvas* canvas : CanvasesInOrder(view)) {
        WalkCanvas(*canvas, view, [&](Object& object, const CanvasState& state) {
            if (!state.blocksRaycasts) return false;
            if (auto* control = object.Find<Control>()) controls.push_back(control);
            return true;
        });
    }
    // They were gathered from the bottom up. The reversal lets `FindPressableButton` stop at its
    // first match.
    std::ranges::reverse(controls);
    return controls;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    const ScreenGraphics screen = VisibleScreenGraphics();
    const std::optional<CanvasView> view = MainCanvasView();
    // Texts in the world come first because the screen's graphics are drawn over them. They are
    // left out when one of those covers the screen.
    if (view && !screen.coversScreen) AppendTexts(VisibleWorldGraphics(*view), texts);
    AppendTexts(screen.graphics, texts);
    return texts;
}

std::optional<Vec2> ScreenPositionOf(const Object& object) {
    const std::optional<CanvasState> state = StateOf(object);
    // Either step can give nothing: the object may have no canvas state, or its centre no place on
    // the device.
    const std::optional<Vec2> device = state ? state->ToDevice(BoundsOf(object).Centre()) : std::nullopt;
    if (!device) return std::nullopt;
    return DeviceToScreen(*device);
}

std::optional<Box> ScreenBoundsOf(const Object& object) {
    const std::optional<CanvasState> state = StateOf(object);
    if (!state) return std::nullopt;
    const Box device = state->DeviceBounds(BoundsOf(object));
    return Box{DeviceToScreen(device.min), DeviceToScreen(device.max)};
}

std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 screenPoint) {
    const std::optional<CanvasState> state = StateOf(object);
    return state ? state->ToLocal(ScreenToDevice(screenPoint)) : std::nullopt;
}

bool CanBePressed(const Control& control) {
    const std::optional<Vec2> centre = ScreenPositionOf(control.GetObject());
    // The hit must be this very control. Another one over its centre makes the answer false, even
    // where the rest of this one is free.
    return centre && HitTestCanvases(*centre).control == &control;
}

Button* FindPressableButton(std::string_view objectName) {
    for (Control* control : ActiveControls()) {
        auto* button = dynamic_cast<Button*>(control);
        // Names need not be unique: a covered button is passed over and the search goes on. The
        // hit test comes last, so it runs just for buttons of this name.
        if (button && button->GetObject().name == objectName && CanBePressed(*button)) return button;
    }
    return nullptr;
}

std::vector<Control*> PressableControls() {
    std::vector<Control*> controls = ActiveControls();
    // Costs a hit test per control and keeps the topmost first.
    std::erase_if(controls, [](const Control* control) { return !CanBePressed(*control); });
    return controls;
}

bool IsModalCanvasOpen() {
    return std::ranges::any_of(Roster<Canvas>::All(),
                               [](const Canvas* canvas) { return canvas->pointer == CanvasPointer::Modal; });
}

}  // namespace engine
