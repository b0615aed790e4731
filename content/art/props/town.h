#pragma once

#include "content/art/shapes/place.h"

namespace art {

inline constexpr float kShopWidth = 4;

struct AwningOptions {
    Paint stripe = 0xff5c7a;
    Paint between = paint::kWhite;
    int stripes = 9;
    float width = 3.6f;
    // How far it reaches out along +z, and how far it falls on the way.
    float depth = .8f;
    float drop = .62f;
};

// Striped canvas that curves down from its back edge, at the origin, to scallops along its front.
engine::Object& Awning(engine::Object& parent, const Placement& placement = {},
                       const AwningOptions& options = {});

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
