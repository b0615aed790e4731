#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/controls.h"

// What a player sees of the interface and can press. Points are in screen pixels.
namespace engine {

// The texts on the screen in drawing order, without those that are faded out, scaled to nothing, clipped
// away or behind an opaque full-screen image.
std::vector<std::string> VisibleTexts();

// The centre of an interface object's rectangle; nothing if it is on no canvas or behind the camera.
std::optional<Vec2> ScreenPositionOf(const Object& object);

// The upright rectangle around an interface object's own, in screen pixels; nothing if it is on no canvas.
std::optional<Box> ScreenBoundsOf(const Object& object);

// A screen point in an interface object's own space; nothing if the object has no area on the screen.
std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 screenPoint);

// Whether a finger on the control's centre would work it now.
bool CanBePressed(const Control& control);

// The topmost button on an object of this name that can be pressed now, or null.
Button* FindPressableButton(std::string_view objectName);

// Every control that can be pressed now, the topmost first.
std::vector<Control*> PressableControls();

// Whether a modal canvas is up.
bool IsModalCanvasOpen();

}  // namespace engine
