#pragma once

#include "game/minigames/common/mini_game.h"

// Components that only label an object of the scene.
namespace MiniGames::HandHold {

class EmojiController : public Behaviour {};
class LevelEvents : public Behaviour {};

}  // namespace MiniGames::HandHold
