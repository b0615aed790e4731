#pragma once

#include "game/minigames/common/mini_game.h"

namespace MiniGames {

// Whom a spawner makes a character of. It is also the index of the template in the spawner's list: the
// man's first, then the woman's.
enum class Gender { Man = 0, Woman = 1 };

// Where a spawner makes the player's character and as whom, and the character's visuals once it is made.
template <class Visuals, Gender kUsualGender>
struct PlayerSlot {
    using PlayerGeneder = Gender;

    PlayerGeneder PlayerGender = kUsualGender;
    Ref<Object> playerPos;
    Ref<Visuals> playerVisual;
};

}  // namespace MiniGames
