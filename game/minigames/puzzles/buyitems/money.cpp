/*
 * Each tap on a bill adds its value to the shared price and sends a copy flying to the counter.
 * The tap that reaches or passes the price also shows a mark and ends the game.
 */
#include "game/minigames/puzzles/buyitems/money.h"

namespace MiniGames::BuyItems {
namespace {

constexpr float kWidestTilt = 45;

}  // namespace

void Money::OnPointerDown() {
    ReportPlayIfReady();
    // Once the price is reached, further taps on any bill do nothing, so Finish starts only once.
    if (price->ammoumtNum >= price->buyPrice) return;
    tutorialOnce->Kill();
    Vibrate(VibrationType::Medium);
    price->Pay(Value());

    switch (money) {
        case Moneyy::elli: goMoney50 = SendBill(*ellit, Ease::OutSine); break;
        case Moneyy::yuz: goMoney100 = SendBill(*yuzt, Ease::OutQuad); break;
        case Moneyy::ikiyuz: goMoney200 = SendBill(*ikiyuz, Ease::OutSine); break;
    }

    if (price->ammoumtNum > price->buyPrice) StartRoutine(Finish(fail, GameState::Fail));
    // At a price of 350 with 300 paid, a 50 wins, while a 100 makes 400 and loses.
    if (price->ammoumtNum == price->buyPrice) StartRoutine(Finish(perfect, GameState::Complete));
}

Object& Money::SendBill(Object& spawnPoint, Ease landing) {
    Object& bill = Instantiate(goMoney.at(static_cast<int>(money)), spawnPoint);
    TweenMove(bill, goPos->Position(), 0.5f).Ease(Ease::OutSine).Delay(0.1f);
    // A random tilt about x and y, at most 45 degrees in all. The bill turns level again only
    // after it has arrived.
    const Vec3 tilt{kWidestTilt * Random::InsideUnitCircle(), 0};
    Sequence(bill)
        .Append(TweenRotate(bill, tilt, 0.5f).Ease(Ease::OutSine))
        .Append(TweenRotateTo(bill, goPos->Rotation(), 0.5f).Ease(landing))
        .Delay(0.1f);
    return bill;
}

Routine Money::Finish(Ref<Object> mark, GameState result) {
    Sequence(*mark)
        .Append(TweenScale(*mark, 1, 0.5f).Ease(Ease::OutBack))
        .AppendInterval(0.5f)
        .Append(TweenScale(*mark, 0, 0.5f).Ease(Ease::OutBack));
    // The mark takes 1.5 seconds to grow, stay and shrink, so it is gone before the report.
    co_await Seconds(2);
    Report(result);
}

}  // namespace MiniGames::BuyItems
