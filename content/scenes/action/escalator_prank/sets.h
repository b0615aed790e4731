#pragma once

#include "content/scenes/stage.h"
#include "engine/camera/escalator.h"

// A shopping mall's atrium. Two flights rise along +z from the origin, on either side of a shared
// handrail.
namespace content::escalator_prank {

inline constexpr Vec3 kStep{0, 0.18f, 0.42f};
inline constexpr int kStepCount = 19;
inline constexpr float kRailHeight = 0.95f;

// A place on the step of that number, counted from the ground floor, before the steps have moved.
inline Vec3 OnStep(float x, float step) {
    return Vec3(x, 0, 0) + kStep * step;
}

struct Flights {
    // On the right.
    Escalator& up;
    // On the left.
    Escalator& down;
};

// Both stand still until they are started.
Flights BuildFlights(Object& parent);
void BuildMall(Object& parent);

}  // namespace content::escalator_prank
