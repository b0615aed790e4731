/*
 * Picks the item and the price at random, keeps the sum paid, and reports play on the first touch.
 */
#include "game/minigames/puzzles/buyitems/price.h"

#include "game/shell/helpers/extensions.h"

namespace MiniGames::BuyItems {

void Price::Start() {
    MiniGameController::Start();
    SwitchOnRandom(items);
    // Each price in the list is a multiple of 50, so it can be met exactly.
    buyPrice = Extensions::GetRandom(priceint);
    price->text = "Price: " + std::to_string(buyPrice);
    ammoumt->text = "Amount: 0";
}

void Price::Pay(int value) {
    ammoumtNum += value;
    ammoumt->text = "Amount: " + std::to_string(ammoumtNum);
}

void Price::OnTouchDown() {
    if (!check) return;
    check = false;
    Report(GameState::GamePlay);
}

}  // namespace MiniGames::BuyItems
