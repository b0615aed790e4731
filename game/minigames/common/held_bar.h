#pragma once

#include "engine/ui/image.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames {

// A progress bar that fills while the finger is held, at the same pace in every level that has one.
class HeldBar : public Behaviour {
public:
    static constexpr float kFillPerSecond = 0.1f;

    Ref<Image> progressbar;

protected:
    // Adds one frame of holding, and answers whether the fill has reached `mark`.
    bool FillForAFrame(float mark);
};

}  // namespace MiniGames
