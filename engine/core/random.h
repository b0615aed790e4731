#pragma once

#include <cstdint>

#include "engine/core/maths.h"

namespace engine {

// A seeded generator that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t NextBits();
    // From `low` up to but without `high`; `low` if the range is empty.
    int Range(int low, int high);
    // From `low` to `high`, both included.
    float Range(float low, float high);
    // From 0 to 1, both included.
    float Value();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t state;
};

// The run's generator, from which the rules draw.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int low, int high);
float Range(float low, float high);
float Value();
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

// A new stream of its own, for particles, blinks and the like: it takes nothing from the rules' draws.
RandomStream NewStream();

}  // namespace Random

}  // namespace engine
