#pragma once

#include "tests/playthrough/playthrough.h"

namespace playtest {

// The drag, in pixels, that would bring the archer's crosshair onto the point.
Vec2 StrokeTo(const Vec3& point);
// Drags the archer's crosshair onto the point, and keeps the finger down.
void AimAt(Playthrough& game, const Vec3& point);

}  // namespace playtest
