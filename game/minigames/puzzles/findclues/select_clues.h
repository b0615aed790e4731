#pragma once

#include "game/minigames/common/mini_game.h"
#include "game/minigames/common/tap_controller.h"

namespace MiniGames::FindClues {

// Acts on what a touch lands on, by its tag.
class SelectClues : public TapController {
public:
    static constexpr const char* kClueTag = "Clue";
    static constexpr const char* kSoftTag = "Blendable";
    // Its child 0 is the intact thing, and child 1 the broken one.
    static constexpr const char* kBreakableTag = "Broken";

    // The number of clues in the room, and of those found.
    int howManyObjs = 0;
    int isWin = 0;

private:
    void OnTouchDown() override;

    void Pick(Object& clue);
    void OpenOrClose(Object& soft);
};

}  // namespace MiniGames::FindClues
