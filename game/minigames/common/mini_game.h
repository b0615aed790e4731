#pragma once

// What nearly every mini-game is written with.

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/tween/object_tweens.h"
#include "game/shell/core/game_state.h"
#include "game/shell/data/stored_counter.h"
#include "game/shell/haptics/vibration_controller.h"
#include "game/shell/input/mini_game_controller.h"

namespace MiniGames {

using namespace engine;

GameState ShellState();
// Tells the shell that play has begun, or how it has ended.
void Report(GameState state);
// Reports GamePlay if the shell is Ready, and answers whether it did.
bool ReportPlayIfReady();

void Vibrate(VibrationType type);

}  // namespace MiniGames
