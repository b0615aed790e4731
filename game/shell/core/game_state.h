/*
 * Numbers the game's states from 0, which lets ToString index by them.
 */
#pragma once

#include <string_view>

enum class GameState { Loading = 0, Vip = 1, Ready = 2, GamePlay = 3, Complete = 4, Fail = 5 };

std::string_view ToString(GameState state);
