#pragma once

#include "content/art/people/anatomy.h"
#include "engine/render/mesh_data.h"

namespace art {

// Which joints a piece of a person follows.
enum class Follows {
    // The spine, the arms down to the fingers, and the hips at the hem.
    UpperBody,
    // The spine alone: belts, collars, necklaces.
    Spine,
    Legs,
    // Both legs at once, so that the cloth stretches between them.
    Skirt,
    // Mostly the pelvis: a skirt wide enough to walk in.
    Hoop,
    Foot,
    Head,
    // The head, and lower down the back it lies on.
    Hair,
};

// Sets a vertex's joints and weights from where it lies on the body at rest.
void Weigh(engine::Vertex& vertex, const Anatomy& body, Follows follows);

}  // namespace art
