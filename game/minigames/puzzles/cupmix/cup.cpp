/*
 * Settles the level with one tap: the tapped cup goes to the right-hand character, `cup1` to the
 * player and `cup2` to the left. The state then leaves Sellect, so the guard in OnPointerDown
 * ignores later taps. A wrong choice puts the player to sleep, so a cup that is not the target
 * needs the target as its `cup1`.
 */
#include "game/minigames/puzzles/cupmix/cup.h"

namespace MiniGames::CupMix {

void Cup::OnPointerDown() {
    LevelController& level = *LevelController::current;
    if (level.State() != LevelState::Sellect) return;
    Vibrate(VibrationType::Medium);
    tutorialOnce->Kill();
    Sequence(*this)
        .Append(TweenScale(GetObject(), 10, 0.3f).Ease(Ease::OutBack))
        .Append(TweenScale(GetObject(), kRestingScale, 0.3f).Ease(Ease::InBack))
        .Id(GetObject());
    StartRoutine(Wait(isTaregt ? Charakters::Index::right : Charakters::Index::player));
    level.UpdateLevelState(isTaregt ? LevelState::Win : LevelState::Lose);
    HandOutCups();
}

void Cup::HandOutCups() {
    cupPoser->GoLeft(cup2->GetObject());
    cupPoser->GoRight(GetObject());
    cupPoser->GoPlayer(cup1->GetObject());
    charakters->PlayerInteraction = cup1->interactionObject;
    charakters->leftInteraction = cup2->interactionObject;
    charakters->rightInteraction = interactionObject;
}

Routine Cup::Wait(Charakters::Index who) {
    // The cups slide for 0.5 seconds, so they have arrived before anyone falls asleep.
    co_await Seconds(0.8f);
    charakters->Sleep(who);
    co_await Seconds(5);
    cup1->GetObject().SetActive(false);
    cup2->GetObject().SetActive(false);
    GetObject().SetActive(false);
}

}  // namespace MiniGames::CupMix
