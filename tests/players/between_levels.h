#pragma once

#include "tests/playthrough/playthrough.h"

namespace playtest {

// Sits through the ads and dialogs between two levels and answers the VIP offers, taking each offer's video,
// or saying "No, thanks" when none comes, until a level is open to be played. That level may already have
// begun on its own.
void GoToNextLevel(Playthrough& game);

}  // namespace playtest
