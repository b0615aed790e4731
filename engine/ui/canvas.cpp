/*
 * Registers canvases and converts between screen pixels and canvas units. Enabling a canvas starts
 * the system that drives them all and lists it in the roster which that system and the walk go
 * through. The size of a screen canvas and both conversions rest on one scale, so they agree at
 * any screen size.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/roster.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_system.h"

namespace engine {
namespace {

// The smaller ratio wins, so that the reference size fits both ways: 1080 by 2400 pixels gives
// min(2, 2.5) = 2, and a canvas of 540 by 1200 units.
float PixelsPerUnit() {
    const Vec2 ratio = Screen::Size() / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

}  // namespace

void Canvas::OnEnable() {
    RunState<CanvasSystem>();
    Roster<Canvas>::Add(*this);
}

void Canvas::OnDisable() {
    Roster<Canvas>::Remove(*this);
}

Object& MakeScreenCanvas(Object& object, int sortOrder, CanvasPointer pointer) {
    auto* rect = object.Find<RectTransform>();
    (rect ? *rect : object.Add<RectTransform>()).Place({.size = ScreenCanvasSize()});
    auto& canvas = object.Add<Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.pointer = pointer;
    return object;
}

Object& AddPinnedCanvas(Object& parent, std::string name, Vec3 offset) {
    Object& object = parent.Create(std::move(name));
    auto& canvas = object.Add<Canvas>();
    canvas.space = CanvasSpace::Pinned;
    canvas.sortOrder = sort_order::kPinned;
    canvas.pinOffset = offset;
    return object;
}

Object& AddWorldCanvas(Object& parent, std::string name, Vec2 size, float widthInMetres) {
    Object& object = AddRect(parent, std::move(name), {.size = size});
    // 200 units at 1 metre wide give a scale of 0.005. The width in units must not be zero.
    object.SetLocalScale(Vec3(widthInMetres / size.x));
    object.Add<Canvas>().space = CanvasSpace::World;
    return object;
}

Vec2 ScreenCanvasSize() {
    return Screen::Size() / PixelsPerUnit();
}

Vec2 ScreenToCanvas(Vec2 pixels) {
    return (pixels - Screen::Size() / 2.0f) / PixelsPerUnit();
}

Vec2 CanvasToScreen(Vec2 units) {
    return units * PixelsPerUnit() + Screen::Size() / 2.0f;
}

}  // namespace engine
