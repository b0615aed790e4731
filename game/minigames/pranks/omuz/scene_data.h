#pragma once

#include "game/shell/data/stored_counter.h"

namespace MiniGames::Omuz {

// The stored count of wins, which picks the scenery, and a second count that the level leaves alone.
class SceneData {
public:
    static int OmuzIndex() { return kWins.Value(); }
    static void IncreaseIndex() { kWins.Increase(); }

    static int Vip() { return kVip.Value(); }
    static void IncreaseVip() { kVip.Increase(); }
    static void DecreaseVip() { kVip.Decrease(); }

private:
    static constexpr StoredCounter kWins{"OmuzIndexCounter"};
    static constexpr StoredCounter kVip{"OmuzVipCounter"};
};

}  // namespace MiniGames::Omuz
