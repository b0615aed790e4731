#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/minigames/common/tap_controller.h"
#include "game/minigames/puzzles/betting/base_bet_handler.h"

// The player picks one of two options and stakes coins on it, and a little scene shows which was right. A
// right guess pays twice the stake, or four times after a video. Either way the level is complete.
namespace MiniGames::Betting {

enum class BetState { Ready = 0, Choice = 1, Amount = 2, BetPlay = 3, BetComplete = 4, LevelComplete = 5 };

class LevelController : public TapController {
public:
    static inline Ref<LevelController> current;

    Ref<Text> betActionText;
    Ref<Text> betHeaderText;
    Ref<Text> option1Text;
    Ref<Text> option2Text;
    Ref<Text> resultText;
    Ref<Text> payoutText;
    Ref<Text> doublePayoutText;
    Ref<Text> amountText;
    Ref<CanvasGroup> choiceGroup;
    Ref<CanvasGroup> amountGroup;
    Ref<CanvasGroup> resultGroup;
    // In rotation order.
    std::vector<Ref<BaseBetHandler>> betHandlers;
    // Both start at scale zero.
    Ref<Object> rewardedButton;
    Ref<Object> noThanksButton;
    // For developers: plays that bet in place of the one whose turn it is.
    bool willForceLoad = false;
    int forceLoadIndex = 0;

    Ref<BaseBetHandler> currentBet;
    // The most that can be staked.
    int currencyAmount = 0;
    int amount = 0;
    // 1 or 2, once it is made.
    int choice = 0;
    bool isWin = false;
    bool isDouble = false;

    BetState State() const { return state; }

    // The buttons. Each does nothing outside its own step.
    void ChoiceButtonDown(int index);
    void AmountButtonDown(int delta);
    void AllinButtonDown();
    void PlayButtonDown();
    void PayoutDoubleDown();
    void PayoutNoThanksDown();

private:
    void Start() override;
    void OnTouchDown() override { ReportPlayIfReady(); }

    void OpenBet();
    void SetStake(long long wanted);
    void OnBetResult(int winner);
    bool IsOfferOpen() const;
    // That many times the stake, as far as an int goes.
    int StakeTimes(int factor) const;

    Routine BetRoutine();
    Routine AskForChoice();
    Routine AskForStake();
    Routine ShowResult();
    Routine OfferDouble();
    Routine CountPayout(int from, int to);
    void Settle() const;

    BetState state = BetState::Ready;
};

}  // namespace MiniGames::Betting
