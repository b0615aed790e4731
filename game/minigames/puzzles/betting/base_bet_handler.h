#pragma once

#include "game/minigames/common/mini_game.h"
#include "game/minigames/puzzles/betting/bet_data.h"

namespace MiniGames::Betting {

// One of the little scenes that can be bet on. Its object holds the whole scene, and is active only when
// it is the one that plays.
class BaseBetHandler : public Behaviour {
public:
    // Raised with the winning option, 1 or 2.
    Event<int> OnBetComplete;
    BetType type = BetType::GenderReveal;
    BetData data;

    virtual void StartBet() {}
    void CompleteBet(int result) const { OnBetComplete.Raise(result); }

protected:
    // Option 1 or 2, at even odds.
    static int FlipCoin() { return Random::Value() > 0.5f ? 1 : 2; }
};

// He always kisses the first of the two.
class ChooseKissBet : public BaseBetHandler {
public:
    void StartBet() override { CompleteBet(1); }
};

}  // namespace MiniGames::Betting
