#pragma once

#include "content/scenes/stage.h"
#include "game/minigames/puzzles/cupmix/charakters.h"

namespace content::cup_mix {

// The player on the left and the couple beside her, with all that they act out. The rules make the three
// when the level starts.
MiniGames::CupMix::Charakters& AddCast(Scene& scene);

}  // namespace content::cup_mix
