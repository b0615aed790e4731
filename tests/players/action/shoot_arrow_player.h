#pragma once

#include "tests/playthrough/playthrough.h"

namespace playtest {

// Drags the archer's crosshair onto the point, and keeps the finger down.
void AimAt(Playthrough& game, const Vec3& point);

}  // namespace playtest
