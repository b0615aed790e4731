#pragma once

#include <vector>

#include "engine/render/gl/quad_batch.h"
#include "engine/render/view.h"

namespace engine::gl {

struct QuadDraw {
    Quad quad;
    int sortingOrder = 0;
    bool alwaysOnTop = false;
};

// Lists the sprites and flat particles that a camera sees.
std::vector<QuadDraw> GatherQuads(const View& view, SpriteTextures& textures);

}  // namespace engine::gl
