#pragma once

#include "game/shell/data/stored_counter.h"

namespace MiniGames::Amaze {

// The stored count of wins.
class SceneData {
public:
    static int Index() { return kWins.Value(); }
    static void IncreaseIndex() { kWins.Increase(); }
    // The two environments take turns from win to win.
    static bool IsSecondEnvironment() { return Index() % 2 == 1; }

private:
    static constexpr StoredCounter kWins{"AmazeIndexCounter"};
};

}  // namespace MiniGames::Amaze
