#pragma once

#include "content/art/shapes/place.h"

namespace art {

inline constexpr float kShopWidth = 4;

// A town house with a shop, an awning and an emoji for a sign. Its front is at z = 0 and it is 4 m deep.
// The seed picks its colours, height and trade.
engine::Object& Shop(engine::Object& parent, const Placement& placement = {}, int seed = 0);

// A row of pale towers along x, 10 to 22 m high, for the far distance.
engine::Object& Skyline(engine::Object& parent, const Placement& placement = {}, float length = 60);

// 3.4 m long, with its bonnet towards +z.
engine::Object& Car(engine::Object& parent, const Placement& placement = {}, Paint color = 0xff5c5c);
engine::Object& Hydrant(engine::Object& parent, const Placement& placement = {});
// 0.8 m high.
engine::Object& LitterBin(engine::Object& parent, const Placement& placement = {});

}  // namespace art
