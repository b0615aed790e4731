/*
 * Each note caught fills the man's bar a little; at full he leaves his partner and walks to his
 * target, and the last man needed ends the level. The counts are static and shared by all the men,
 * so they must be reset for each level.
 */
#include "game/minigames/action/moneygun/person.h"

#include "game/minigames/action/moneygun/money_level_controller.h"
#include "game/shell/flow/game_manager.h"

namespace MiniGames::MoneyGun {

namespace {

// About fifty notes fill an empty bar.
constexpr float kLovePerNote = 0.02f;

void FinishLevel() {
    Person::ResetCounts();
    MoneyLevelController::instance->FinishMove();
    MoneyLevelController::instance->SetState(MoneyLevelController::LevelState::Finish);
}

}  // namespace

void Person::ResetCounts() {
    targetPerson = kMenToWin;
    completedPerson = 0;
}

void Person::Start() {
    // He hears of rewarded videos, though none of them changes anything for him.
    GameManager::instance().isWatched.Add(*this, [](bool) {});
}

void Person::CatchNote() {
    // Notes can go on striking him after he has left, and must not count him twice.
    if (isComplete) return;
    HealtBar->SetValue(HealtBar->Value() + kLovePerNote);
    hitParticle->Emit(1);
    moneyParticle->Emit(1);
    GetObject().Get<Animator>().SetBool("hit", true);
    if (HealtBar->Value() >= 1) LeavePartner();
}

void Person::LeavePartner() {
    TweenScale(HealtBar->GetObject(), 0, 0.2f).Ease(Ease::InExpo);
    isComplete = true;
    --targetPerson;
    ++completedPerson;
    WalkOver();
    womenAnim->SetBool("sad", true);
    if (targetPerson == 0) FinishLevel();
}

void Person::WalkOver() {
    Object& man = GetObject();
    const auto strikePose = [&man] {
        TweenRotate(man, {0, 0, 0}, 0.1f);
        man.Get<Animator>().SetBool("win", true);
    };
    // The target's position is read while the chain is built, so he walks to where it stands now.
    Sequence(*this)
        .AppendCallback([&man] { man.Get<Animator>().SetBool("walk", true); })
        .Append(TweenRotate(man, {0, 180, 0}, 0.5f))
        .Append(TweenMove(man, moveTarget->Position(), 3))
        .AppendCallback(strikePose)
        .Id(man);
}

}  // namespace MiniGames::MoneyGun
