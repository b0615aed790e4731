#pragma once

#include <string_view>

#include "engine/core/behaviour.h"

namespace MiniGames::MemoryCardsGame {

// Its object carries the tag and a collider, and lies face down while it is not turned.
class Card : public engine::Behaviour {
public:
    static constexpr std::string_view kTag = "Card";

    // The two cards of a pair share it.
    int cardType = 0;
    bool isOpen = false;
    bool bePaired = false;
};

}  // namespace MiniGames::MemoryCardsGame
