#pragma once

#include <string>
#include <string_view>

#include "content/art/shapes/shape.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"

namespace art {

// Where something goes, in its parent's space. Everything in the kit has its front towards +z, so it takes
// `.facing = 180` to face a camera that looks along +z.
struct Placement {
    Vec3 at{0};
    // Degrees about y.
    float facing = 0;
    float scale = 1;
    // Degrees about x and z, applied before `facing`.
    float pitch = 0;
    float roll = 0;
};

// An empty object: a holder, an anchor or a target.
engine::Object& Group(engine::Object& parent, std::string name, const Placement& placement = {});

// A holder for things that never move or change. All that is put below it is merged into a few draw calls.
engine::Object& Scenery(engine::Object& parent, std::string name = "Scenery",
                        const Placement& placement = {});

// An object that shows the shape.
engine::Object& Place(engine::Object& parent, std::string name, const Shape& shape,
                      const Placement& placement = {});

// As Place, for floors, walls and whatever else should cast no shadow.
engine::Object& PlaceBackdrop(engine::Object& parent, std::string name, const Shape& shape,
                              const Placement& placement = {}, const engine::Pattern& pattern = {});

// An emoji printed flat, `size` metres high, that reads from its front.
engine::Object& Decal(engine::Object& parent, std::string_view emoji, float size,
                      const Placement& placement = {});

// The soft halo round a lamp or a flame. It always faces the camera.
engine::Object& Halo(engine::Object& parent, Vec3 at, float size, Paint color = 0xffd070);

}  // namespace art
