#pragma once

#include "engine/animation/animator.h"
#include "engine/core/template.h"
#include "engine/ui/text.h"
#include "game/minigames/puzzles/betting/base_bet_handler.h"

// The bets in which a coin decides between two people, a second after the start.
namespace MiniGames::Betting {

class DuelBetHandler : public BaseBetHandler {
public:
    Ref<Animator> fighter1;
    Ref<Animator> fighter2;

protected:
    Animator& Winner(int winner) const { return winner == 1 ? *fighter1 : *fighter2; }
    Animator& Loser(int winner) const { return winner == 1 ? *fighter2 : *fighter1; }
    // Lets the scores run up, has both react, and completes the bet.
    Routine Announce(int winner);
};

class ManFightBetHandler : public DuelBetHandler {
public:
    void StartBet() override;

private:
    Routine Fight();
};

// Two numbers count up, and the winner's goes further.
class CountingBetHandler : public DuelBetHandler {
public:
    Ref<Object> followerPanel1;
    Ref<Object> followerPanel2;
    Ref<Text> followerText1;
    Ref<Text> followerText2;

    void StartBet() override;

protected:
    // The ranges, without their upper ends, of the loser's score and of the winner's lead.
    struct Scoring {
        int scoreFrom;
        int scoreTo;
        int leadFrom;
        int leadTo;
        const char* unit;
    };

    explicit CountingBetHandler(Scoring scoring) : scoring(scoring) {}

private:
    Routine Compare();
    Routine Count(Ref<Text> label, int target);

    Scoring scoring;
};

class WhosPopularBetHandler : public CountingBetHandler {
public:
    WhosPopularBetHandler()
        : CountingBetHandler({.scoreFrom = 100, .scoreTo = 300, .leadFrom = 25, .leadTo = 100, .unit = "k"}) {
    }
};

class WhosSmartBetHandler : public CountingBetHandler {
public:
    WhosSmartBetHandler()
        : CountingBetHandler({.scoreFrom = 80, .scoreTo = 110, .leadFrom = 5, .leadTo = 15, .unit = ""}) {}
};

// Two stacks of money grow, and the winner's grows higher.
class WhosRichBetHandler : public DuelBetHandler {
public:
    static constexpr float kBillHeight = 0.11f;

    Template moneyPrefab;
    Ref<Object> moneyPos1;
    Ref<Object> moneyPos2;

    void StartBet() override;

private:
    Routine Compare();
    Routine Stack(Ref<Object> base, int bills);
};

}  // namespace MiniGames::Betting
