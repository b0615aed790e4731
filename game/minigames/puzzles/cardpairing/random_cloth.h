#pragma once

#include "game/minigames/common/staging.h"

namespace MiniGames::CardPairing {

// A record of what a person could wear. Nothing acts on it.
class RandomCloth : public Behaviour {
public:
    bool activate = false;
    ObjectList hairs;
    ObjectList tops;
    ObjectList bottoms;
    ObjectList shoes;
};

}  // namespace MiniGames::CardPairing
