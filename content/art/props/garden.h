#pragma once

#include "content/art/shapes/place.h"

// Plants and things for the open air. A `seed` picks one of many variations, the same every time.
namespace art {

inline constexpr Paint kBlossom = 0xff9fc8;

// About 3.6 m tall.
engine::Object& Tree(engine::Object& parent, const Placement& placement = {}, Paint leaves = paint::kLeaf);
engine::Object& Bush(engine::Object& parent, const Placement& placement = {}, bool inFlower = true);
// Runs along x, 0.8 m high.
engine::Object& Hedge(engine::Object& parent, const Placement& placement = {}, float length = 2);
// A patch about 0.7 m across.
engine::Object& Flowers(engine::Object& parent, const Placement& placement = {}, int seed = 0);
// About 5 m long.
engine::Object& Cloud(engine::Object& parent, const Placement& placement = {});

// Its seat is at kSeatHeight, and seats are kSeatSpacing apart.
engine::Object& Bench(engine::Object& parent, const Placement& placement = {}, Paint color = 0xff9a3c,
                      int seats = 3);
engine::Object& LampPost(engine::Object& parent, const Placement& placement = {});
// White pickets along x.
engine::Object& Fence(engine::Object& parent, const Placement& placement = {}, float length = 3);
// A wedding arch, 2.2 m wide and 2.7 m high.
engine::Object& FlowerArch(engine::Object& parent, const Placement& placement = {});
// 2.4 m across.
engine::Object& Fountain(engine::Object& parent, const Placement& placement = {});
engine::Object& Parasol(engine::Object& parent, const Placement& placement = {}, Paint stripe = 0xff5c7a);

// How a palm's crown is leaved.
enum class Fronds {
    Puffed,    // flattened balls, in two rings
    Drooping,  // thin arches that hang down at their tips
    Feathered  // broad, two-sided leaves that fade to a sunlit green
};

struct PalmOptions {
    // Up to the crown, which leans 0.35 m along +x.
    float height = 2.4f;
    // The trunk's radius at its foot.
    float girth = .13f;
    Paint trunk = paint::kWood;
    Fronds fronds = Fronds::Drooping;
};

// With three coconuts under its crown.
engine::Object& Palm(engine::Object& parent, const Placement& placement = {},
                     const PalmOptions& options = {});

}  // namespace art
