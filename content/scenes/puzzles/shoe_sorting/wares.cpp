#include "content/scenes/puzzles/shoe_sorting/wares.h"

#include "content/art/shapes/sculpt.h"

namespace content::wares {

engine::Mesh Ware::PileMesh() const {
    // About a pixel, at the size that a ware has in the pile.
    constexpr float kTolerance = 0.012f;
    const art::Shape centred = art::Shape().Add(shape).At(0, -size.y / 2, 0);
    return {"ware/" + name, [centred] { return art::geometry::Simplified(centred.Build(), kTolerance); }};
}

}  // namespace content::wares
