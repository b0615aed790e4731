#pragma once

#include "engine/core/random.h"
#include "tests/playthrough/playthrough.h"

namespace playtest {

// Taps, holds, swipes, mashes and presses buttons at random.
class Monkey {
public:
    Monkey(Playthrough& game, std::uint64_t seed) : game(game), random(seed) {}

    // One gesture or pause, of up to a few seconds.
    void Act();
    void ActFor(float seconds);

private:
    Vec2 AnyPoint();
    void PressAnyControl();

    Playthrough& game;
    RandomStream random;
};

}  // namespace playtest
