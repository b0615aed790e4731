#pragma once

#include "engine/core/color.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Painter;

// Something drawn in its object's rectangle on a canvas. An object has at most one.
class Graphic : public Behaviour {
public:
    // An image's tint or a text's colour. Its alpha fades the whole graphic.
    Color color{1, 1, 1, 1};
    // Keeps presses from the controls drawn under it. The game still sees those touches.
    bool blocksControls = false;

    virtual void Paint(Painter& painter, const Box& bounds) const = 0;

    // Whether it hides everything behind its rectangle.
    virtual bool IsOpaque() const { return false; }
};

}  // namespace engine
