/*
 * Finds what a finger meets, asking the canvases from the topmost down until one catches it.
 * Within a canvas the walk goes in drawing order, so a later find replaces an earlier one and the
 * topmost remains.
 */
#include "engine/ui/hit_test.h"

#include "engine/ui/canvas_walk.h"

namespace engine {
namespace {

bool Covers(const Object& object, const CanvasState& state, Vec2 device) {
    const std::optional<Vec2> local = state.ToLocal(device);
    // ToLocal can also return a point behind the camera, which ToDevice rules out.
    return local && BoundsOf(object).Contains(*local) && state.ToDevice(*local);
}

// Nothing if the finger goes through the canvas.
std::optional<CanvasHit> HitTestCanvas(Canvas& canvas, const std::optional<CanvasView>& view, Vec2 device) {
    const bool swallows = canvas.pointer != CanvasPointer::PassThrough;
    std::optional<CanvasHit> hit;
    // Set before the walk, so that a modal canvas catches the finger even where it draws nothing.
    if (canvas.pointer == CanvasPointer::Modal) hit = CanvasHit{.swallowed = true};

    WalkCanvas(canvas, view, [&](Object& object, const CanvasState& state) {
        if (!state.blocksRaycasts || !state.clip.Contains(device)) return false;
        // Children may reach outside their parent's rectangle, so they are still visited.
        if (!Covers(object, state, device)) return true;

        const auto* graphic = object.Find<Graphic>();
        if (auto* control = object.Find<Control>(); control && control->IsEnabled()) {
            // A control that does not react still replaces the hit, and so shields those under it.
            // An ordinary graphic counts only while nothing has been hit: the label on a button
            // leaves the button its press.
            hit = CanvasHit{control->interactable && state.interactable ? control : nullptr, swallows};
        } else if (graphic && graphic->IsEnabled() && (graphic->blocksControls || (swallows && !hit))) {
            hit = CanvasHit{.swallowed = swallows};
        }
        return true;
    });
    return hit;
}

}  // namespace

CanvasHit HitTestCanvases(Vec2 screenPoint) {
    const std::optional<CanvasView> view = MainCanvasView();
    const std::vector<Canvas*> canvases = CanvasesInOrder(view);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (const auto hit = HitTestCanvas(**canvas, view, ScreenToDevice(screenPoint))) return *hit;
    }
    return {};
}

}  // namespace engine
