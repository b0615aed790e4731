#pragma once

#include "tests/players/player.h"
#include "tests/support/engine_test.h"

namespace playtest {

// The log of the running test. Every test of the game fails on an error line that it does not take from here.
LogWatch& TestLog();

// For delays that a rule states exactly: a wait begins and ends on a frame.
inline constexpr float kTwoFrames = 2 * kOneFrame;

}  // namespace playtest
