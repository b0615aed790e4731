#pragma once

#include "engine/ui/image.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::FindClues {

// Sits on a clue, and flies it into its slot.
class CluesGo : public Behaviour {
public:
    // The slot's place in the world.
    Ref<Object> goPos;
    // How much the clue grows and how far it rises when it is picked.
    float biggerCount = 0;
    float upGo = 0;
    // The slot's picture, and the colour that it takes.
    Ref<Image> goImage;
    Color color;

    void GoAndFadeAway();
};

}  // namespace MiniGames::FindClues
