#pragma once

#include "game/shell/data/stored_counter.h"

namespace MiniGames::CupMix {

// The stored count of wins, whose parity picks the scenery and the shuffle.
class SceneData {
public:
    static int CupMixIndex() { return kWins.Value(); }
    static void IncreaseIndex() { kWins.Increase(); }

private:
    static constexpr StoredCounter kWins{"CupMixIndexCounter"};
};

}  // namespace MiniGames::CupMix
