/*
 * Wraps one stored counter in static functions, so that callers need neither an object nor the
 * counter's key.
 */
#pragma once

#include "game/shell/data/stored_counter.h"

namespace MiniGames::LegTouch {

// The stored count of wins.
class SceneData {
public:
    static int LegTouchVip() { return kWins.Value(); }
    static void IncreaseVip() { kWins.Increase(); }
    static void DecreaseVip() { kWins.Decrease(); }

private:
    static constexpr StoredCounter kWins{"LegTouchVipCounter"};
};

}  // namespace MiniGames::LegTouch
