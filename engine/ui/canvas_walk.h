#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

// Where interface objects end up on the screen. Drawing and hit tests share it, so they cannot disagree.
namespace engine {

class Camera;

// The whole screen in normalized device coordinates.
inline constexpr Box kWholeScreen{{-1, -1}, {1, 1}};

// The camera that pinned and world canvases are seen through.
struct CanvasView {
    Mat4 viewProjection{1};
    Quat rotation = kNoRotation;
};

std::optional<CanvasView> MainCanvasView();

// What an object has gathered on the way down from its canvas.
struct CanvasState {
    // From the object's own space to clip space.
    Mat4 toClip{1};
    // In normalized device coordinates.
    Box clip = kWholeScreen;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Nothing for a point behind the camera.
    std::optional<Vec2> ToDevice(Vec2 local) const;
    // Nothing when the object is scaled to nothing or seen edge on.
    std::optional<Vec2> ToLocal(Vec2 device) const;
    // The upright box around a local one; the whole screen if it reaches behind the camera.
    Box DeviceBounds(const Box& local) const;
};

Vec2 ScreenToDevice(Vec2 pixels);
Vec2 DeviceToScreen(Vec2 device);

// The enabled canvases in drawing order: those in the world from far to near, then the rest.
std::vector<Canvas*> CanvasesInOrder(const std::optional<CanvasView>& view);

// Visits the canvas's active objects in drawing order. Returning false skips an object's children.
void WalkCanvas(Canvas& canvas, const std::optional<CanvasView>& view,
                const std::function<bool(Object&, const CanvasState&)>& visit);

// Nothing if the object is on no canvas, or on one that the main camera cannot see.
std::optional<CanvasState> StateOf(const Object& object);

struct PlacedGraphic {
    const Canvas* canvas;
    const Graphic* graphic;
    Box bounds;
    CanvasState state;
};

struct ScreenGraphics {
    std::vector<PlacedGraphic> graphics;
    // The first graphic is opaque and fills the screen; all that it hides was left out.
    bool coversScreen = false;
};

// What can be seen of the screen and pinned canvases, in drawing order.
ScreenGraphics VisibleScreenGraphics();

// What can be seen of the world canvases, in drawing order.
std::vector<PlacedGraphic> VisibleWorldGraphics(const CanvasView& view);

}  // namespace engine
