/*
 * Pays by tapping bills until the price is reached or no bill fits under the given sum.
 */
#include "game/minigames/puzzles/buyitems/money.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::BuyItems;

// With the largest bills that fit.
void PayUpTo(Playthrough& game, int sum) {
    const Price& price = game.Find<Price>();
    const std::vector<Money*> bills = price.GetScene().Root().FindAllInChildren<Money>();
    // Going backwards gives the largest bills first only if the scene lists them by rising value.
    for (auto bill = bills.rbegin(); bill != bills.rend(); ++bill) {
        while (price.ammoumtNum < price.buyPrice && price.ammoumtNum + (*bill)->Value() <= sum) {
            game.Tap(game.ScreenPointOf((*bill)->GetObject()));
            game.Wait(0.7f);
        }
    }
}

void PayExactly(Playthrough& game) {
    game.Wait(1.5f);
    PayUpTo(game, game.Find<Price>().buyPrice);
}

void Overpay(Playthrough& game) {
    game.Wait(1.5f);
    const int price = game.Find<Price>().buyPrice;
    // Stopping short keeps the price unmet, so the second call can still pay. At a price of 300,
    // paying 250 and then a 200 bill makes 450.
    PayUpTo(game, price - 50);
    PayUpTo(game, price + 150);
}

const Player kPlayer("BuyItems",
                     {{"win", GameState::Complete, PayExactly}, {"fail", GameState::Fail, Overpay}},
                     Counting("LevelCounter", 3));

}  // namespace
}  // namespace playtest
