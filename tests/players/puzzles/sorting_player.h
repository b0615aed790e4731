#pragma once

#include "tests/players/player.h"

namespace playtest {

// Drags an item of the Sorting prototype onto the area of that name, and lets go.
void CarryToArea(Playthrough& game, const Object& item, std::string_view areaName);

}  // namespace playtest
