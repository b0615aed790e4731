#pragma once

#include "game/shell/data/stored_counter.h"

namespace MiniGames::HandHold {

// The stored counts of wins, which picks the scenery, and of results of either kind.
class SceneData {
public:
    static int HandHoldIndex() { return kWins.Value(); }
    static void IncreaseIndex() { kWins.Increase(); }

    static int Vip() { return kResults.Value(); }
    static void IncreaseVip() { kResults.Increase(); }

private:
    static constexpr StoredCounter kWins{"HandHoldIndexCounter"};
    static constexpr StoredCounter kResults{"HandHoldVipCounter"};
};

}  // namespace MiniGames::HandHold
