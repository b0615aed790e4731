#pragma once

#include "content/art/sets/light.h"

// Whole places in the open air, dressed out to the horizon and lit. Each returns its Scenery root. People
// walk at y = 0, and the best view is along +z.
namespace art {

// A plain that reaches into the haze, just below y = 0, in a faint check.
engine::Object& Ground(engine::Object& parent, Paint color = 0x6cc45c);

// A paved strip along z, centred on the placement, with kerbs.
engine::Object& Path(engine::Object& parent, const Placement& placement, Vec2 size, Paint color = 0xc8c0dc);

// Clouds and green hills all round the origin, `distance` away.
engine::Object& Horizon(engine::Object& parent, const Placement& placement = {}, float distance = 60);

struct SeaOptions {
    // Where the water begins, with the horizon beyond it along +z.
    float shore = 0;
    // The water's height.
    float level = 0;
    Paint deeps = 0x28b4e4;
    // With a beach, foam lines the shore and these shallows fade into the deeps over 4 m. Without, the water
    // lies all round, as under a pier.
    bool beach = true;
    Paint shallows = 0x68caec;
    // White crests that fleck the 30 m beyond the shore.
    int crests = 40;
    float glow = 0;
};

engine::Object& Sea(engine::Object& parent, const SeaOptions& options = {});

struct ParkOptions {
    Mood mood = Mood::Day;
    // 0 makes a round plaza, free within 2.6 m of the origin, with a fountain behind it. Anything more makes
    // an avenue 3.6 m wide that runs this far along +z.
    float pathLength = 0;
};

engine::Object& Park(engine::Object& parent, const ParkOptions& options = {});

struct StreetOptions {
    Mood mood = Mood::Day;
    // With a road, it lies to the right of the pavement. Without, shops stand on both sides.
    bool withRoad = true;
};

// A pavement from z = -10 to 30 that is free from x = -2 to 2, with shop fronts at x = -3.2.
engine::Object& Street(engine::Object& parent, const StreetOptions& options = {});

}  // namespace art
