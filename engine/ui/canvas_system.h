#pragma once

#include "engine/ui/controls.h"

namespace engine {

// Hands the pointer to the controls at the start of each frame, and lays out the canvases at its end.
// The first canvas of a run starts it.
class CanvasSystem : public Trackable {
public:
    CanvasSystem();

private:
    void RoutePointer();
    void Press(Vec2 point);
    void Release(Vec2 point);
    void LayOutCanvases();

    Ref<Control> pressed;
};

}  // namespace engine
