#pragma once

#include "game/shell/data/stored_counter.h"

namespace MiniGames::MoneyGun {

// The stored number of the next layout.
class LevelGenarator {
public:
    static int LevelCount() { return kLayout.Value(); }
    static void IncreaseCount() { kLayout.Increase(); }
    static void ResetLevelCount() { kLayout.Set(0); }

private:
    static constexpr StoredCounter kLayout{"MoneyGunLevel"};
};

}  // namespace MiniGames::MoneyGun
