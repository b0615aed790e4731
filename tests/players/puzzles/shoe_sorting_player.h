#pragma once

#include "tests/players/player.h"

namespace playtest {

// Taps a thing of ShoeSorting's pile that lies uncovered and is `wanted`; null if there is none.
Object* TapInPile(Playthrough& game, const std::function<bool(const Object&)>& wanted);

}  // namespace playtest
