#pragma once

#include "game/minigames/common/held_bar.h"
#include "game/minigames/pranks/blindlick/blind_lick_level_controller.h"

namespace MiniGames::BlindLick {

// Fills with the licks, and brings up the choice when it reaches its mark.
class ProgressBar : public HeldBar {
public:
    static constexpr float kUsualMark = 0.712f;

    Ref<BlindLickLevelController> blindLickLevelController;
    float completeAmount = kUsualMark;

    // One frame of licking.
    void Progress();
    void WinNow();

private:
    // Whether the mark is still to be reached.
    bool check = true;
};

}  // namespace MiniGames::BlindLick
