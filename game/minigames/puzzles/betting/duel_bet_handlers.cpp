/*
 * Plays the bets between two people. A coin picks the winner before anything is shown, and the
 * animations, numbers or stacks are then made to fit. The counting and stacking bets start both
 * sides as routines of their own and leave the ending to Announce, while the fight times its own
 * ending.
 */
#include "game/minigames/puzzles/betting/duel_bet_handlers.h"

namespace MiniGames::Betting {

// The wait must outlast what runs beside it: a count takes one second and a frame, and the highest
// stack, 8 + 4 = 12 bills at 0.05 seconds each, about 0.6 seconds.
Routine DuelBetHandler::Announce(int winner) {
    co_await Seconds(1.3f);
    Winner(winner).SetTrigger("Win");
    Loser(winner).SetTrigger("Lose");
    co_await Seconds(2);
    CompleteBet(winner);
}

void ManFightBetHandler::StartBet() {
    StartRoutine(Fight());
}

Routine ManFightBetHandler::Fight() {
    co_await Seconds(1);
    const int winner = FlipCoin();
    Winner(winner).SetTrigger("Punch");
    co_await Seconds(0.4f);
    Loser(winner).SetTrigger("Fall");
    co_await Seconds(2.1f);
    CompleteBet(winner);
}

void CountingBetHandler::StartBet() {
    TweenScale(*followerPanel1, 0.8f, 0.3f).Ease(Ease::OutBack);
    TweenScale(*followerPanel2, 0.8f, 0.3f).Ease(Ease::OutBack);
    StartRoutine(Compare());
}

Routine CountingBetHandler::Compare() {
    co_await Seconds(1);
    const int winner = FlipCoin();
    // A lead is at least 1 in each use, so there is no tie. With the ranges 100 to 300 and 25 to
    // 100, a score of 180 and a lead of 40 show 220k against 180k.
    const int score = Random::Range(scoring.scoreFrom, scoring.scoreTo);
    const int lead = Random::Range(scoring.leadFrom, scoring.leadTo);
    StartRoutine(Count(followerText1, winner == 1 ? score + lead : score));
    StartRoutine(Count(followerText2, winner == 2 ? score + lead : score));
    co_await Announce(winner);
}

Routine CountingBetHandler::Count(Ref<Text> label, int target) {
    co_await NextFrame();
    TweenFromTo(*this, 0, static_cast<float>(target), 1, [this, label](float value) {
        label->text = std::to_string(std::lround(value)) + scoring.unit;
    }).Ease(Ease::OutSine);
}

void WhosRichBetHandler::StartBet() {
    StartRoutine(Compare());
}

Routine WhosRichBetHandler::Compare() {
    co_await Seconds(1);
    const int winner = FlipCoin();
    const int bills = Random::Range(3, 9);
    const int lead = Random::Range(1, 5);
    StartRoutine(Stack(moneyPos1, winner == 1 ? bills + lead : bills));
    StartRoutine(Stack(moneyPos2, winner == 2 ? bills + lead : bills));
    co_await Announce(winner);
}

Routine WhosRichBetHandler::Stack(Ref<Object> base, int bills) {
    co_await NextFrame();
    for (int bill = 0; bill < bills; ++bill) {
        // Bills are placed relative to the base: the first at height 0, the third at 0.22.
        Instantiate(moneyPrefab, *base).SetLocalPosition({0, kBillHeight * static_cast<float>(bill), 0});
        co_await Seconds(0.05f);
    }
}

}  // namespace MiniGames::Betting
