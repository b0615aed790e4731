/*
 * Runs the part of the level in which the books are picked up and the player picks an answer.
 * HolBooks is the clock: if no choice has set isHelp by its end, it hands over to TimeOut, which
 * loses. The button handlers go through Choose, which starts Give or Fart, and those routines end
 * the level with Win or Lose. isClick says whether presses still count, and isHelp that a choice
 * was made, good or bad.
 */
#include "framework/core/pelko_framework.h"
#include "game/minigames/pranks/omuz/behaviours.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/helpers/animation_hashes.h"

namespace MiniGames::Omuz {

using namespace AnimationHashes;

namespace {

constexpr int kBookCount = 3;

}  // namespace

// The player has until the last book is picked up to choose.
Routine Behaviours::HolBooks() {
    if (isHelp) co_return;
    co_await Seconds(2.5f);
    Bumped().HoldItemsFall();
    co_await Seconds(2);
    // Rounds of 2.3, 2.3 and 1.3 seconds follow the 4.5 above, so the whole wait is 10.4 seconds.
    for (int book = 0; book < kBookCount; ++book) {
        Bumped().Touch(book);
        co_await Seconds(0.3f);
        Bumped().holditem.at(book)->SetActive(false);
        Bumped().holItemPos.at(book)->SetActive(true);
        co_await Seconds(book + 1 < kBookCount ? 2.0f : 1.0f);
    }
    // Asked again because a choice may have come during the waits. The books are picked up either
    // way.
    if (!isHelp) co_await TimeOut();
}

Routine Behaviours::TimeOut() {
    Vibrate(VibrationType::Failture);
    isClick = false;
    Bumped().animator->SetTrigger(standkHash);
    HideButtons(*vipButton);
    Player().animator->SetTrigger(scareHash);
    Partner().animator->SetTrigger(scareHash);
    PopUp(*text);
    co_await Seconds(1);
    LevelController::current->UpdateLevelState(LevelState::Lose);
}

void Behaviours::WinButoon() {
    if (!isClick) return;
    Vibrate(VibrationType::SuSuccess);
    Choose(Give());
}

void Behaviours::FailBututton() {
    if (!isClick) return;
    Vibrate(VibrationType::Failture);
    Choose(Fart());
}

void Behaviours::VipButoon() {
    if (!isClick) return;
    isClick = false;
    // Set before either path below, since IsWatched gives the win only when this button asked for
    // it.
    isButton = true;
    Vibrate(VibrationType::SuSuccess);
    if (framework::PelkoFramework::HasRewardedVideo()) {
        GameManager::instance().ShowRewarded(isCompleted);
    } else {
        // With no video ready the press is rewarded at once.
        IsWatched(true);
    }
}

void Behaviours::IsWatched(bool isComplete) {
    if (!isComplete) return;
    if (isButton) {
        const LevelState state = LevelController::current->State();
        if (state == LevelState::Vip || state == LevelState::Target) isButton = false;
        Choose(Give());
    }
    Time::SetScale(1);
}

// Both endings begin with a wait, so the flags below are set before anything of the ending shows.
void Behaviours::Choose(Routine ending) {
    HideButtons(*vip);
    StartRoutine(std::move(ending));
    isHelp = true;
    isClick = false;
}

void Behaviours::HideButtons(Object& vipChoice) {
    for (Object* choice : {&*winButton, &*loseButton, &vipChoice})
        TweenScale(*choice, 0, 0.3f).Ease(Ease::InBack);
}

Routine Behaviours::Give() {
    co_await Seconds(0.5f);
    Player().animator->SetTrigger(winpHash);
    Partner().animator->SetTrigger(wingiveHash);
    handHolder->GivePhone(Player());
    co_await Seconds(0.5f);
    Partner().animator->SetTrigger(pointHash);
    TweenMove(Partner().GetObject(), givePos.at(WrapIndex(i, static_cast<int>(givePos.size())))->Position(),
              0.5f);
    co_await Seconds(3);
    LevelController::current->UpdateLevelState(LevelState::Win);
}

Routine Behaviours::Fart() {
    co_await Seconds(0.7f);
    Player().animator->SetTrigger(helpHash);
    Partner().animator->SetTrigger(fartHash);
    co_await Seconds(2);
    LevelController::current->UpdateLevelState(LevelState::Lose);
}

}  // namespace MiniGames::Omuz
