/*
 * Takes one bet from question to payout. BetRoutine is the spine: it shows each step and then
 * waits for the state to change, while the button handlers and the bet's result event make those
 * changes. The stake leaves the balance when play is pressed, and the winnings enter it as the
 * result shows. A won bet also offers a video for a larger payout before the level is reported
 * complete.
 */
#include "game/minigames/puzzles/betting/level_controller.h"

#include <algorithm>
#include <limits>

#include "engine/ui/ui_tweens.h"
#include "framework/core/pelko_framework.h"
#include "game/shell/data/currency_manager.h"
#include "game/shell/flow/game_manager.h"

namespace MiniGames::Betting {

using framework::PelkoFramework;

namespace {

constexpr StoredCounter kBetCycle{"betCycleKey"};
constexpr int kWinFactor = 2;
// The whole payout after a video, not an addition to the first one.
constexpr int kDoubledFactor = 4;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void LevelController::Start() {
    OpenBet();
    // A negative balance counts as none, since the clamp in SetStake needs an upper bound that is
    // not below 0.
    currencyAmount = std::max(0, CurrencyManager::instance().currency);
    MiniGameController::Start();
    current = this;
    betActionText->GetObject().SetLocalScale(0);
    betHeaderText->GetObject().SetLocalScale(0);
    for (const Ref<CanvasGroup>& group : {choiceGroup, amountGroup, resultGroup}) {
        group->alpha = 0;
        group->blocksRaycasts = false;
    }
    StartRoutine(BetRoutine());
}

void LevelController::OpenBet() {
    const int turn = kBetCycle.Cycle(static_cast<int>(betHandlers.size()));
    // A forced index outside the list makes at() throw.
    currentBet = betHandlers.at(willForceLoad ? forceLoadIndex : turn);
    currentBet->GetObject().SetActive(true);
    betHeaderText->text = currentBet->data.header;
    option1Text->text = currentBet->data.option1;
    option2Text->text = currentBet->data.option2;
    currentBet->OnBetComplete.Add(*this, &LevelController::OnBetResult);
}

// The index is later compared with the winning option, so the buttons must pass 1 or 2.
void LevelController::ChoiceButtonDown(int index) {
    if (state != BetState::Choice) return;
    choice = index;
    state = BetState::Amount;
}

void LevelController::AmountButtonDown(int delta) {
    // Widened before the addition, so that a large stake plus a large step cannot overflow an int.
    SetStake(static_cast<long long>(amount) + delta);
}

void LevelController::AllinButtonDown() {
    SetStake(currencyAmount);
}

void LevelController::SetStake(long long wanted) {
    if (state != BetState::Amount) return;
    // With 120 coins, a stake of 100 raised by 50 becomes 120, and one of 30 lowered by 50 becomes
    // 0.
    amount = static_cast<int>(std::clamp<long long>(wanted, 0, currencyAmount));
    amountText->text = std::to_string(amount);
}

void LevelController::PlayButtonDown() {
    if (state == BetState::Amount) state = BetState::BetPlay;
}

void LevelController::PayoutDoubleDown() {
    if (!IsOfferOpen() || !PelkoFramework::HasRewardedVideo()) return;
    PelkoFramework::ShowRewardedVideo(
        "betDouble", Owned(*this, [this](bool isWatched) {
            // Asked again because the state may have moved on while the video ran. A second call
            // after a paid one finds the offer closed and pays nothing.
            if (!isWatched || !IsOfferOpen()) return;
            // Tells OfferDouble to count the payout up once more. For a stake of 100 the balance
            // gains 400 - 200 = 200 here.
            isDouble = true;
            // The rest was paid when the win showed.
            CurrencyManager::instance().IncreaseCurrency(StakeTimes(kDoubledFactor) - StakeTimes(kWinFactor));
            state = BetState::LevelComplete;
        }));
}

void LevelController::PayoutNoThanksDown() {
    if (IsOfferOpen()) state = BetState::LevelComplete;
}

void LevelController::OnBetResult(int winner) {
    // Only the first result counts. Without this, a bet that completed again would put the state
    // back to BetComplete.
    currentBet->OnBetComplete.Clear();
    state = BetState::BetComplete;
    isWin = winner == choice;
}

// BetComplete is reached before the buttons are shown, and on a loss too. The group takes touches
// only while OfferDouble waits, so both conditions are needed.
bool LevelController::IsOfferOpen() const {
    return state == BetState::BetComplete && resultGroup->blocksRaycasts;
}

int LevelController::StakeTimes(int factor) const {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Dividing first avoids the overflow that it tests for. A stake of 1,500,000,000 is above
    // kMost / 2, so twice that stake gives kMost.
    return amount > kMost / factor ? kMost : amount * factor;
}

Routine LevelController::BetRoutine() {
    co_await Seconds(0.1f);
    Report(GameState::GamePlay);
    co_await Seconds(0.5f);
    co_await AskForChoice();
    co_await AskForStake();
    currentBet->StartBet();
    // A bet may complete inside StartBet itself, as ChooseKissBet does. The wait therefore looks
    // at the state, which stays set, and not for the event.
    co_await Until([this] { return state == BetState::BetComplete; });
    co_await ShowResult();
    if (isWin) {
        co_await OfferDouble();
    } else {
        state = BetState::LevelComplete;
    }
    Settle();
}

Routine LevelController::AskForChoice() {
    TweenScale(betActionText->GetObject(), 1, 0.3f).Ease(Ease::OutBack);
    co_await Seconds(0.5f);
    TweenScale(betHeaderText->GetObject(), 1, 0.3f).Ease(Ease::OutBack);
    co_await Seconds(0.5f);
    TweenFade(*choiceGroup, 1, kFadeSeconds);
    choiceGroup->blocksRaycasts = true;
    state = BetState::Choice;
    co_await Until([this] { return state != BetState::Choice; });
    // Touches are cut off at once, while the fade still runs.
    choiceGroup->blocksRaycasts = false;
    TweenFade(*choiceGroup, 0, kFadeSeconds);
}

Routine LevelController::AskForStake() {
    TweenFade(*amountGroup, 1, kFadeSeconds).Delay(0.3f);
    amountGroup->blocksRaycasts = true;
    co_await Until([this] { return state == BetState::BetPlay; });
    // Up to here the stake is only a number on the screen. A win pays back twice as much, so a
    // stake of 100 ends as a gain of 100.
    CurrencyManager::instance().DecreaseCurrency(amount);
    TweenScale(betHeaderText->GetObject(), 0, 0.2f).Delay(0.1f).Ease(Ease::InBack);
    TweenScale(betActionText->GetObject(), 0, 0.2f).Ease(Ease::InBack);
    TweenFade(*amountGroup, 0, kFadeSeconds).Delay(0.3f);
    amountGroup->blocksRaycasts = false;
    co_await Seconds(0.5f);
}

Routine LevelController::ShowResult() {
    resultText->text = isWin ? "YOU WON!" : "YOU LOST!";
    payoutText->text = std::to_string(amount);
    TweenFade(*resultGroup, 1, kFadeSeconds);
    // Paid as it shows, so that closing or killing the game cannot take it back. Only a video's extra waits.
    const int payout = isWin ? StakeTimes(kWinFactor) : 0;
    CurrencyManager::instance().IncreaseCurrency(payout);
    // Paid, the bet is over: a game closed from here on comes back to the next one.
    kBetCycle.Increase();
    // A loss counts too, from the stake down to 0.
    co_await CountPayout(amount, payout);
}

Routine LevelController::OfferDouble() {
    resultGroup->blocksRaycasts = true;
    TweenScale(*rewardedButton, 1, 0.3f).Ease(Ease::OutBack);
    TweenScale(*rewardedButton, 1.1f, 0.5f).Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo).Delay(0.5f);
    TweenScale(*noThanksButton, 1, 0.3f).Ease(Ease::InOutSine);
    doublePayoutText->text = "GET " + std::to_string(StakeTimes(kDoubledFactor)) + "!";
    co_await Until([this] { return state == BetState::LevelComplete; });

    resultGroup->blocksRaycasts = false;
    for (Object* button : {rewardedButton.Get(), noThanksButton.Get()}) {
        // The rewarded button pulses forever, and that tween would go on scaling it against the
        // shrinking one.
        Tweens::KillTarget(*button);
        TweenScale(*button, 0, 0.3f).Ease(Ease::InBack);
    }
    if (isDouble) co_await CountPayout(StakeTimes(kWinFactor), StakeTimes(kDoubledFactor));
}

Routine LevelController::CountPayout(int from, int to) {
    co_await Seconds(0.5f);
    // Only the progress is a float, which could not hold a large payout exactly.
    TweenFromTo(*this, 0, 1, 0.5f, [this, from, to](double progress) {
        // Neither end is negative, so the difference fits an int. From 200 to 400, half the
        // progress shows 300.
        payoutText->text = std::to_string(from + std::llround((to - from) * progress));
    }).Ease(Ease::InOutSine);
    co_await Seconds(1.2f);
}

void LevelController::Settle() const {
    // Set before the report, so that they are in place for whatever reacts to it.
    GameManager::instance().isBetting = true;
    GameManager::instance().betName = currentBet->GetObject().name;
    Report(GameState::Complete);
}

}  // namespace MiniGames::Betting
