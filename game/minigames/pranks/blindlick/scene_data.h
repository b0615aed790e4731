#pragma once

#include "game/shell/data/stored_counter.h"

namespace MiniGames::BlindLick {

// The stored count of wins. While it is odd, everyone's outfit is drawn at random.
class SceneData {
public:
    static int LickIndex() { return kWins.Value(); }
    static void IncreaseIndex() { kWins.Increase(); }

private:
    static constexpr StoredCounter kWins{"LickIndexCounter"};
};

}  // namespace MiniGames::BlindLick
