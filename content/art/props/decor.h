#pragma once

#include <span>

#include "content/art/shapes/place.h"

// What makes a room look lived in. Things for walls have their back at z = 0.
namespace art {

enum class View { Day, Dusk };

// About 0.9 m tall.
engine::Object& PottedPlant(engine::Object& parent, const Placement& placement = {}, Paint pot = 0xff9a52);
engine::Object& FloorLamp(engine::Object& parent, const Placement& placement = {});
engine::Object& TableLamp(engine::Object& parent, const Placement& placement = {}, Paint foot = 0xff7f9f);
engine::Object& WallLamp(engine::Object& parent, const Placement& placement = {});
// Its shade's rim is at the origin, and it hangs on a cord `drop` metres long: it dresses the top of a tall
// screen.
engine::Object& PendantLamp(engine::Object& parent, const Placement& placement = {}, float drop = 1.5f,
                            Paint shade = 0xffc64a);
// A bar `length` long along x with spotlights under it, each turned a little outwards and glowing in one of
// `colors`, in turn: a stage's or a club's ceiling.
engine::Object& LightingTruss(engine::Object& parent, const Placement& placement, float length,
                              std::span<const Paint> colors);
engine::Object& Rug(engine::Object& parent, const Placement& placement = {}, float radius = 1,
                    Paint color = 0x9868cc);
engine::Object& Cushion(engine::Object& parent, const Placement& placement = {}, Paint color = 0xffc93c);
// Three on strings, about 1.9 m tall.
engine::Object& Balloons(engine::Object& parent, const Placement& placement = {}, int firstColor = 0);
// A string of flags along x that sags from the origin's height.
engine::Object& Bunting(engine::Object& parent, const Placement& placement = {}, float length = 3);
// 1.5 m tall, with three glowing rims on its front.
engine::Object& Speaker(engine::Object& parent, const Placement& placement = {});
// Its centre is at the origin, and it hangs on a rod 3 m long. Spin it to make the facets flash.
engine::Object& MirrorBall(engine::Object& parent, const Placement& placement = {});

// A framed emoji, 0.3 m high and centred on the origin.
engine::Object& Picture(engine::Object& parent, std::string_view emoji, const Placement& placement = {},
                        Paint mount = 0xffeede);
engine::Object& WallClock(engine::Object& parent, const Placement& placement = {});
// Arched, 1 m wide and 1.2 m high, with a skyline outside. The origin is the middle of its sill.
engine::Object& ArchedWindow(engine::Object& parent, const Placement& placement = {}, View view = View::Dusk);
// A pair, tied back. Give them the window's placement.
engine::Object& Curtains(engine::Object& parent, const Placement& placement = {}, Paint color = 0x8a60d8);

struct Doorway {
    engine::Object& frame;
    // Its origin is on the hinge: turn it about y, to -100 degrees to open it towards +z.
    engine::Object& leaf;
};

// 1 by 2.15 m. With `onSolidWall` a dark hall is painted behind the leaf. Keep it out of Scenery if it
// opens.
Doorway Door(engine::Object& parent, const Placement& placement = {}, Paint color = 0xff7f6a,
             bool onSolidWall = true);

}  // namespace art
