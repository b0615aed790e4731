#pragma once

#include "engine/render/sprite.h"

namespace engine {

// Keeps the picture that is on the screen, so that it can still be shown when its scene has gone.
namespace FreezeFrame {

// A sprite of the frame that was drawn last. It is clear if none was, and stays so without a renderer.
Sprite Take();

// The sprite that was taken last, for the renderer to fill before it draws anew.
const Sprite& Latest();

}  // namespace FreezeFrame

}  // namespace engine
