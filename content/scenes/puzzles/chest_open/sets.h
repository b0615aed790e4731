#pragma once

#include "content/scenes/stage.h"

namespace content::beach {

inline constexpr float kDeckHeight = 0.36f;
inline constexpr Vec3 kChestSize{0.66f, 0.46f, 0.52f};

struct Venue {
    art::Mood mood;
    art::Paint sand;
    art::Paint shallows;
    art::Paint deeps;
    art::Paint carpet;
};

// Sand, sea and palms, and a wedding arch on a deck that begins at z = 0.
void AddWeddingSet(Object& parent, const Venue& venue);

// An open box that stands on its origin, with its lock towards +z.
art::Shape ChestBox(art::Paint color);
// Its origin is on the hinge, and it reaches along +z.
art::Shape ChestLid(art::Paint color);
// Its tip points along +z.
art::Shape Key();
// A jack-in-the-box's spring of that height.
art::Shape Spring(float height);

}  // namespace content::beach
