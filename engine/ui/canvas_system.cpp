/*
 * Routes the pointer to one control at a time and lays out every enabled canvas, each in its own
 * phase of the frame. A press picks the control by a hit test and remembers it; drags and the
 * release then go to that control, wherever the finger is.
 */
#include "engine/ui/canvas_system.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/core/roster.h"
#include "engine/platform/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/layout.h"
#include "engine/ui/queries.h"

namespace engine {

CanvasSystem::CanvasSystem() {
    Application::OnPhase(FramePhase::InterfaceEvents).Add(*this, &CanvasSystem::RoutePointer);
    Application::OnPhase(FramePhase::Layout).Add(*this, &CanvasSystem::LayOutCanvases);
}

void CanvasSystem::RoutePointer() {
    const PointerState& pointer = Pointer::Raw();
    if (IsModalCanvasOpen()) Pointer::Swallow();

    if (pointer.wentDown) {
        Press(pointer.position);
    } else if (pointer.isHeld && pressed && pressed->IsLive()) {
        pressed->Dragged(pointer.position);
    }
    // Not an else: a tap that starts and ends within one frame is pressed above and released here.
    if (pointer.wentUp) Release(pointer.position);
}

void CanvasSystem::Press(Vec2 point) {
    const CanvasHit hit = HitTestCanvases(point);
    if (hit.swallowed) Pointer::Swallow();
    pressed = hit.control;
    if (pressed) pressed->Pressed(point);
}

void CanvasSystem::Release(Vec2 point) {
    const Ref<Control> control = std::exchange(pressed, nullptr);
    if (!control) return;
    // Tested before any handler runs, since those of the release may move or destroy things; hence
    // also the second check of the control below.
    const bool isClick = HitTestCanvases(point).control == control.Get() && !Application::IsPaused();
    control->Released();
    if (isClick && control) control->Clicked(point);
}

void CanvasSystem::LayOutCanvases() {
    for (Canvas* canvas : Roster<Canvas>::All()) {
        Object& root = canvas->GetObject();
        auto* rect = root.Find<RectTransform>();
        if (rect && canvas->space == CanvasSpace::Screen) rect->SetSize(ScreenCanvasSize());
        Guarded(*canvas, [&] { LayOut(root); });
    }
}

}  // namespace engine
