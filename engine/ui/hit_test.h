#pragma once

#include "engine/ui/controls.h"

namespace engine {

// What a finger meets on the canvases at one point.
struct CanvasHit {
    // The control that would react; null if there is none, or if what lies on top does not react.
    Control* control = nullptr;
    // The press is kept from the game.
    bool swallowed = false;
};

CanvasHit HitTestCanvases(Vec2 screenPoint);

}  // namespace engine
