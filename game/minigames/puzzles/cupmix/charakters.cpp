/*
 * Creates the three characters of the cup game, follows the level's state, and acts out the drink
 * and its outcome. A won or lost level starts two routines side by side, Drink for the bodies and
 * HoldCups for the cups. Sleep is a separate entry, and for the player or the right character it
 * starts the ending that reports the result. Initilize has to run before the rest, which relies on
 * the characters it creates.
 */
#include "game/minigames/puzzles/cupmix/charakters.h"

#include "game/minigames/puzzles/cupmix/fx_controller.h"
#include "game/minigames/puzzles/cupmix/scene_data.h"

namespace MiniGames::CupMix {
namespace {

// From the order to sleep, which comes before the drink, to the pill's taking effect.
constexpr float kSecondsToDrop = 4.5f;

}  // namespace

void Charakters::Initilize() {
    LevelController::current->OnLevelStateChanged.Add(*this, &Charakters::OnLevelStateChanged);
    CreateCharacters();
    for (const auto& person : {PlayerVisual, LeftVisual, RightVisual}) person->Initilize();
    // Joining needs the bodies of both side characters, so it comes after they have been created
    // and set up.
    holdingHands->Join(*RightVisual->fullBodyBiped, *LeftVisual->fullBodyBiped);
    holdingHands->SetEnabled(true);
}

void Charakters::DeInitilize() {
    // The level may already be gone when this is torn down.
    if (LevelController::current) LevelController::current->OnLevelStateChanged.Remove(*this);
}

void Charakters::CreateCharacters() {
    PlayerVisual = Create(playerGender, *playerPos, playerIdle);
    PlayerVisual->isPlayer = true;
    LeftVisual = Create(leftGender, *lefPos, leftIdle);
    if (leftGender == Gender::Man) LeftVisual->poserL->poseRoot = holdingHands->LeftHandTarget();
    RightVisual = Create(rightGender, *rightPos, rightIdle);
    if (rightGender == Gender::Woman) RightVisual->poserR->poseRoot = holdingHands->RightHandTarget();
}

Visuals& Charakters::Create(Gender gender, Object& place, int idleTrigger) {
    // The list is indexed by the value of the gender, so its order must match the enum. Inside
    // this class the plain name `Visuals` means that list, which is why the type is written with
    // its namespace below.
    const Object& made = Instantiate(Visuals.at(static_cast<int>(gender)), place);
    const Ref<CupMix::Visuals> person = made.FindInChildren<CupMix::Visuals>();
    person->animator->SetTrigger(idleTrigger);
    return *person;
}

void Charakters::OnLevelStateChanged(LevelState state) {
    if (state == LevelState::Mix) RightVisual->CloseArrow();
    if (state == LevelState::Sellect) RightVisual->OpenArrow();
    if (state == LevelState::Win || state == LevelState::Lose) {
        RightVisual->CloseArrow();
        StartRoutine(Drink());
        StartRoutine(HoldCups(state == LevelState::Win));
    }
}

// Frees the right character's right hand and the left character's left hand, the two that were
// joined. HoldCups reaches for the cups with their other hands.
void Charakters::RelaseHoldingHand() {
    LeftVisual->handPoser->SetEnabled(false);
    RightVisual->handPoser->SetEnabled(false);
    const auto hold = [this](float weight) {
        RightVisual->fullBodyBiped->rightHand.SetWeights(weight);
        LeftVisual->fullBodyBiped->leftHand.SetWeights(weight);
    };
    TweenFromTo(*this, 1, 0, 0.3f, hold).Ease(Ease::InOutSine).Id(GetObject());
}

Routine Charakters::Drink() {
    RelaseHoldingHand();
    // The drinking starts at 1.5 s, while HoldCups is easing the cups into place from 1.3 to 1.6
    // s.
    co_await Seconds(1.5f);
    PlayerVisual->animator->SetTrigger(drinkHash);
    LeftVisual->animator->SetTrigger(drinkMirrorHash);
    RightVisual->animator->SetTrigger(drinkHash);
}

Routine Charakters::HoldCups(bool isWon) {
    co_await Seconds(0.5f);
    PlayerVisual->StartTouchingLefttHand(*PlayerInteraction);
    LeftVisual->StartTouchingRightHand(*leftInteraction);
    RightVisual->StartTouchingLefttHand(*rightInteraction);
    co_await Seconds(0.8f);
    // A pointer to member picks the anchor once, so all three characters hold their cups by the
    // same rule: `cupPos` after a win, `cupPosF` after a loss.
    const auto anchor = isWon ? &Visuals::cupPos : &Visuals::cupPosF;
    TakeCup(PlayerInteraction->GetObject(), *(*PlayerVisual.*anchor), *PlayerVisual->playerCup);
    TakeCup(leftInteraction->GetObject(), *(*LeftVisual.*anchor), *LeftVisual->LeftCup);
    TakeCup(rightInteraction->GetObject(), *(*RightVisual.*anchor), *RightVisual->RightCup);
}

// Once the cup is a child of the anchor, local zero is the anchor's own pose, so the tweens end
// there even if the body moves meanwhile. The loose cup then gives way to the one already in the
// hand.
void Charakters::TakeCup(Object& cup, Object& anchor, Object& heldCup) {
    cup.SetParent(anchor);
    TweenLocalRotate(cup, Vec3(0), 0.3f);
    TweenLocalMove(cup, Vec3(0), 0.3f).OnComplete(heldCup, [&cup, &heldCup] {
        cup.SetActive(false);
        heldCup.SetActive(true);
    });
}

void Charakters::Sleep(Index who) {
    const auto sleeper = who == Index::player ? PlayerVisual : who == Index::left ? LeftVisual : RightVisual;
    sleeper->animator->SetBool(sleepHash, true);
    // The left character falls asleep without an ending of its own. The player's sleep leads to
    // the loss, the right character's to the win.
    if (who == Index::left) return;
    StartRoutine(who == Index::player ? FailAnimsPlayer() : WinAnims());
    StartRoutine(SleepBend(sleeper));
}

// The sleeper is passed and captured by value, because the routine and its tween outlive the call
// to Sleep.
Routine Charakters::SleepBend(Ref<CupMix::Visuals> sleeper) {
    co_await Seconds(kSecondsToDrop);
    TweenFromTo(*this, 0, 1, 0.5f,
                [sleeper](float weight) { sleeper->bipedIK->spine.positionWeight = weight; })
        .Ease(Ease::InOutSine)
        .Id(GetObject());
}

Routine Charakters::WinAnims() {
    co_await Seconds(kSecondsToDrop);
    FxController::current->RightSleep();
    PlayerVisual->PlayEvil();
    co_await Seconds(0.3f);
    TweenRotateTo(PlayerVisual->GetObject(), playerTurnPos->Rotation(), 0.3f).Ease(Ease::InSine);
    PlayerVisual->animator->SetTrigger(runHash);
    LeftVisual->animator->SetTrigger(reactHash);
    co_await Seconds(3);
    CarryOff();
    co_await Seconds(1.8f);
    // The index is raised before the report, so whatever reacts to the completed level finds the
    // new one. The report comes 9.6 s after the order to sleep: 4.5 + 0.3 + 3 + 1.8.
    SceneData::IncreaseIndex();
    Report(GameState::Complete);
}

void Charakters::CarryOff() {
    Object& carried = LeftVisual->GetObject();
    Object& arms = *PlayerVisual->carryPos;
    // With root motion on, the animation could shift the body against the tween.
    LeftVisual->animator->applyRootMotion = false;
    // The target is where the arms are now. Only on arrival does the body become their child and
    // follow them.
    TweenMove(carried, arms.Position(), 0.3f).Ease(Ease::InOutSine).OnComplete(arms, [&carried, &arms] {
        carried.SetParent(arms);
    });
    TweenRotateTo(carried, arms.Rotation(), 0.3f).Ease(Ease::InOutSine);
    LeftVisual->animator->SetTrigger(cariedHash);
}

// The others react one second after the player drops, and the loss is reported at 8 s: 4.5 + 1 +
// 2.5.
Routine Charakters::FailAnimsPlayer() {
    co_await Seconds(kSecondsToDrop);
    FxController::current->PlayerSleep();
    PlayerVisual->PlayOmg();
    co_await Seconds(1);
    LeftVisual->animator->SetTrigger(disbelifHash);
    RightVisual->animator->SetTrigger(diapprovalHash);
    co_await Seconds(2.5f);
    Report(GameState::Fail);
}

}  // namespace MiniGames::CupMix
