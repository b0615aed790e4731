/*
 * Plays the bill-paying level with set prices and bills, and checks the sum shown, the heap of
 * paid bills and the outcome. The first test sets the price on the live level before paying, so
 * each case fixes its own target. The second checks that a touch away from the bills only starts
 * play.
 */
#include "game/minigames/puzzles/buyitems/go_money.h"
#include "game/minigames/puzzles/buyitems/money.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::BuyItems;

void Pay(Playthrough& game, int value) {
    for (const Money* bill : Scenes::FindAll<Money>()) {
        if (bill->Value() != value) continue;
        game.Press(game.ScreenPointOf(bill->GetObject()));
        game.Release();
    }
}

TEST(BuyItems, OnlyTheExactPriceWinsAndLaterBillsAreRefused) {
    const struct {
        int price;
        std::vector<int> bills;
        int paid;
        // Reaching the price exactly completes the level and passing it fails: 50, 50, 100 against
        // 150 goes 50, 100, 200.
        GameState result;
    } kCases[] = {{150, {100, 50}, 150, GameState::Complete},
                  {300, {200, 50, 50}, 300, GameState::Complete},
                  {150, {200}, 200, GameState::Fail},
                  {150, {50, 50, 100}, 200, GameState::Fail}};
    for (const auto& [price, bills, paid, result] : kCases) {
        SCOPED_TRACE(testing::PrintToString(bills));
        Playthrough game("BuyItems");
        game.Find<Price>().buyPrice = price;
        for (const int bill : bills) Pay(game, bill);
        const float paidAt = game.Now();

        // The outcome is already settled here, so this bill must change neither the amount nor the
        // heap.
        Pay(game, 50);
        game.Wait(1.2f);
        EXPECT_TRUE(game.Shows("Amount: " + std::to_string(paid)));
        const std::vector<GoMoney*> heap = Scenes::FindAll<GoMoney>();
        EXPECT_EQ(heap.size(), bills.size());
        for (const GoMoney* bill : heap) {
            EXPECT_TRUE(IsNear(bill->GetObject().Position(), game.Find<Money>().goPos->Position(), 0.001f));
        }
        game.SecondsUntil(result);
        // The two seconds run from the last accepted bill, so they include the 1.2 waited above.
        EXPECT_NEAR(game.Now() - paidAt, 2, kTwoFrames);
    }
}

TEST(BuyItems, ATouchThatMissesTheBillsStartsPlayAndPaysNothing) {
    Playthrough game("BuyItems");
    game.Tap(game.ScreenPoint(0.5f, 0.3f));
    EXPECT_EQ(game.State(), GameState::GamePlay);
    EXPECT_TRUE(game.Shows("Amount: 0"));
}

}  // namespace
}  // namespace playtest
