#pragma once

#include "engine/particles/particle_system.h"
#include "game/minigames/common/held_bar.h"

namespace MiniGames::LegTouch {

// The progress bar, which wins the level when it is filled far enough. Its object starts at scale zero.
class Bar : public HeldBar {
public:
    static constexpr double kWinningFill = 0.712;
    static constexpr float kOpenScale = 2;

    // Both show at the win.
    Ref<ParticleSystem> blow;
    Ref<Object> perfect;

    void Open();
    void Close();
    // One frame of holding.
    void Progress();

private:
    void ScaleTo(float scale);

    float amount = static_cast<float>(kWinningFill);
};

}  // namespace MiniGames::LegTouch
