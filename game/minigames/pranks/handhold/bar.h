#pragma once

#include "game/minigames/common/held_bar.h"

namespace MiniGames::HandHold {

// The progress bar, which wins the level at its mark. Its object starts at scale zero.
class Bar : public HeldBar {
public:
    static constexpr float kMark = 0.712f;
    static constexpr float kOpenScale = 2;

    // At the win, the banner pops up and the marker over the player goes.
    Ref<Object> yougogirl;
    Ref<Object> you;

    // One frame of holding.
    void Progress();

private:
    float amount = kMark;
    // Whether the mark is still to be reached.
    bool check = true;
};

}  // namespace MiniGames::HandHold
