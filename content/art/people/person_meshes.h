#pragma once

#include "content/art/people/look.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace art {

// A person is three meshes in the skeleton's rest pose. Each is shared by all who have that shape.

// Everything from the neck down. `slim` narrows a skirt to fit under a table.
engine::Mesh BodyMesh(const Look& look, Detail detail, bool slim);
// Its one blend shape puckers the lips.
engine::Mesh HeadMesh(Figure figure, Detail detail);
// The hair with its headwear, glasses and earrings.
engine::Mesh HairMesh(const Look& look, Detail detail);

// Gives any of these meshes the look's colours.
engine::Material PersonMaterial(const Look& look);

}  // namespace art
