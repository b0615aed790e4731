#pragma once

#include "game/shell/data/stored_counter.h"

namespace MiniGames::EscalatorPrank {

// Who the right person is: the single target until the first win, and the couple's man ever after.
class SceneData {
public:
    static constexpr int kManIsRight = 0;
    static constexpr int kTargetIsRight = 1;

    static int EscalatorPrankIndex() { return kIndex.Within(2); }
    static void IncreaseIndex() { kIndex.Set(kManIsRight); }

private:
    static constexpr StoredCounter kIndex{"EscalatorPrankIndexCounter", kTargetIsRight};
};

}  // namespace MiniGames::EscalatorPrank
