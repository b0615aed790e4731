#pragma once

#include <string>

#include "engine/ui/rect_transform.h"

namespace engine {

// A screen canvas is at least this large in canvas units; a taller screen adds height.
inline constexpr Vec2 kReferenceSize{540, 960};

enum class CanvasSpace {
    // Covers the screen. Keep its object at the origin: its children's world positions are then canvas
    // units from the screen's centre.
    Screen,
    // Drawn like a screen canvas, at a constant size, around the point where the main camera sees its object.
    Pinned,
    // Lies in the world in its object's x-y plane and is read from -z. The scale turns units into metres.
    World,
};

enum class CanvasPointer {
    // Its buttons work, and the game sees the same touches.
    PassThrough,
    // A press on one of its graphics reaches nothing else.
    SwallowOnGraphics,
    // While it is enabled nothing under it is hit, and the game sees no touch.
    Modal,
};

// Screen and pinned canvases are drawn in rising order and hit in falling order.
namespace sort_order {
inline constexpr int kPinned = -10;
inline constexpr int kLevel = 0;
inline constexpr int kShell = 100;
// Overlay cameras draw over the canvases below this order, and under the rest.
inline constexpr int kAboveOverlayCameras = 500;
inline constexpr int kLoading = 600;
inline constexpr int kBanner = 700;
inline constexpr int kPopup = 800;
inline constexpr int kFullScreenAd = 900;
inline constexpr int kDebug = 1000;
}  // namespace sort_order

// The root of a tree of interface objects, which are drawn parents first and in child order. A canvas
// inside another one is a root of its own.
class Canvas : public Behaviour {
public:
    CanvasSpace space = CanvasSpace::Screen;
    int sortOrder = sort_order::kLevel;
    CanvasPointer pointer = CanvasPointer::PassThrough;
    // Pinned canvases only: from the object to the pin, in metres along the world's axes.
    Vec3 pinOffset;
    // World canvases only: turns to the camera, whatever the object's rotation.
    bool faceCamera = false;
    // World canvases only: is not hidden by what stands in front of it.
    bool alwaysOnTop = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Makes the object a screen canvas and returns it.
Object& MakeScreenCanvas(Object& object, int sortOrder = sort_order::kLevel,
                         CanvasPointer pointer = CanvasPointer::PassThrough);

// Makes a child that is a canvas pinned to the parent, `offset` metres away along the world's axes.
Object& AddPinnedCanvas(Object& parent, std::string name, Vec3 offset = {});

// Makes a child that is a world canvas of `size` units and `widthInMetres` wide.
Object& AddWorldCanvas(Object& parent, std::string name, Vec2 size, float widthInMetres);

// The size of a screen canvas now.
Vec2 ScreenCanvasSize();

// Between screen pixels and canvas units from the screen's centre.
Vec2 ScreenToCanvas(Vec2 pixels);
Vec2 CanvasToScreen(Vec2 units);

// Fades its object's whole tree and switches its buttons. The flags apply at once, whatever the alpha.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    // When false, the controls inside still catch presses but do not react.
    bool interactable = true;
    // When false, presses go through everything inside.
    bool blocksRaycasts = true;
};

// Hides, and keeps from being hit, whatever its object's tree draws outside the object's rectangle
// (outside the upright box around it on the screen, if it is turned).
class ClipRect : public Behaviour {};

}  // namespace engine
