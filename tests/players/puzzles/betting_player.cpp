/*
 * Goes through a bet step by step: option, stake, play and payout. TapDuring carries each step and
 * lets a button that does not come up go by, so the same routes work with and without coins.
 */
#include "engine/ui/queries.h"
#include "game/minigames/puzzles/betting/level_controller.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::Betting;

// Taps the button if it comes up before the bet has left that step.
void TapDuring(Playthrough& game, BetState step, std::string_view button) {
    const LevelController& level = game.Find<LevelController>();
    // Relies on BetState listing the steps in playing order, since a later step must compare as
    // greater.
    game.Notice([&] { return level.State() > step || FindPressableButton(button); });
    game.Wait(0.4f);
    // Checked again, as the wait may have ended because the step was over, or the button may have
    // gone since.
    if (FindPressableButton(button)) game.TapButton(button);
}

void PlaceBet(Playthrough& game, std::string_view option, std::string_view stake) {
    TapDuring(game, BetState::Choice, option);
    if (game.Find<LevelController>().currencyAmount > 0) TapDuring(game, BetState::Amount, stake);
    TapDuring(game, BetState::Amount, "Play");
}

void BetAndCollect(Playthrough& game) {
    PlaceBet(game, "Option1", "Stake+100");
    TapDuring(game, BetState::BetComplete, "NoThanks");
}

void GoAllInAndDouble(Playthrough& game) {
    PlaceBet(game, "Option2", "AllIn");
    // Read before the payout step, because the button to tap there depends on whether anything was
    // staked.
    const bool isStaked = game.Find<LevelController>().amount > 0;
    TapDuring(game, BetState::BetComplete, isStaked ? "DoublePayout" : "NoThanks");
}

// Every bet with coins to stake, and the first also without.
std::vector<StoredValues> Variants() {
    std::vector<StoredValues> variants = Counting("betCycleKey", 7);
    // Adds a second key beside the counter, which makes seven variants with coins and, with the
    // one below, eight in all.
    for (StoredValues& variant : variants) variant["CurrencyCounter"] = 250;
    variants.push_back({{"betCycleKey", 0}});
    return variants;
}

const Player kPlayer("Betting",
                     {{"win", GameState::Complete, BetAndCollect},
                      {"double", GameState::Complete, GoAllInAndDouble}},
                     Variants());

}  // namespace
}  // namespace playtest
