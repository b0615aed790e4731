#pragma once

#include "engine/ui/box.h"
#include "tests/players/player.h"
#include "tests/support/engine_test.h"

namespace playtest {

// The log of the running test. Every test of the game fails on an error line that it does not take from here.
LogWatch& TestLog();

// The upright screen rectangle around all that an interface object and its active children draw.
Box DrawnBounds(Object& root);

// For delays that a rule states exactly: a wait begins and ends on a frame.
inline constexpr float kTwoFrames = 2 * kOneFrame;

}  // namespace playtest
