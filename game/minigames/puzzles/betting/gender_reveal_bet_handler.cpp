/*
 * Draws option 1 or 2, fades the baby's picture to the matching colour with confetti, and
 * completes the bet a second later.
 */
#include "game/minigames/puzzles/betting/gender_reveal_bet_handler.h"

namespace MiniGames::Betting {

void GenderRevealBetHandler::StartBet() {
    // The upper end is left out, so this gives 1 or 2.
    StartRoutine(Reveal(Random::Range(1, 3)));
}

Routine GenderRevealBetHandler::Reveal(int winner) {
    co_await Seconds(0.2f);
    const bool isGirl = winner == 1;
    // A reference, so that the tween writes straight into the material.
    Color& tint = baby->material.color;
    TweenValue(
        *baby, [&tint] { return tint; }, [&tint](Color color) { tint = color; }, isGirl ? babyPink : babyBlue,
        0.25f)
        .Ease(Ease::InOutSine);
    (isGirl ? confPink : confBlue)->Play();
    co_await Seconds(1);
    CompleteBet(winner);
}

}  // namespace MiniGames::Betting
