#pragma once

#include "game/minigames/puzzles/amaze/game_play.h"

namespace MiniGames::Amaze {

// Who is in one of the two mazes.
class Envoriment : public Behaviour {
public:
    Ref<GamePlay> gamePlay;
    Ref<Characters> player;
    Ref<Characters> wife;
};

}  // namespace MiniGames::Amaze
