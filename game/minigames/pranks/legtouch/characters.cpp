/*
 * Casts the three people from the list and answers each change of the level's state with their
 * routines and tweens. GamePlay clears the opening props and starts the wife's looks; a win or a
 * loss first ends those looks and parts the couple's hands, then starts the endings side by side.
 * Initilize needs LevelController::current to be set already.
 */
#include "game/minigames/pranks/legtouch/characters.h"

namespace MiniGames::LegTouch {

void Characters::Initilize() {
    LevelController::current->OnLevelStateChanged.Add(*this, &Characters::OnLevelStateChanged);
    // The order of the list decides the roles, and at() throws if it holds fewer than three
    // people.
    player = Visuals.at(0);
    man = Visuals.at(1);
    wife = Visuals.at(2);
    for (const auto& person : {player, man, wife}) person->Initilize();
    player->animator->SetInteger(idleHash, 2);
    wife->animator->SetInteger(idleHash, 1);
    man->animator->SetInteger(idleHash, 0);
}

void Characters::DeInitilize() {
    if (LevelController::current) LevelController::current->OnLevelStateChanged.Remove(*this);
}

void Characters::OnLevelStateChanged(LevelState state) {
    if (state == LevelState::GamePlay) BeginPlay();
    if (state == LevelState::Win) PlayWinEnding();
    if (state == LevelState::Lose) PlayLoseEnding();
}

void Characters::BeginPlay() {
    StartRoutine(wife->LookDown());
    man->CloseLookAt();
    wife->CloseLookAt();
    TweenScale(*story, 0, 0.5f).Ease(Ease::InBack);
    tablo->SetActive(false);
    TweenScale(*balon, 0, 0.3f).Ease(Ease::InBack);
}

void Characters::PlayWinEnding() {
    wife->CancelLookDown();
    StopHoldingHandsEnemy();
    // These routines run together and are timed by their own waits: the turns begin at 1 s, the
    // moves at 1.3 s, and the moves end at 1.8 s, just when WaitKiss switches on the rig.
    StartRoutine(player->PlayerTurn());
    StartRoutine(man->ManTurn());
    StartRoutine(player->PlayerWinGo());
    StartRoutine(man->ManWinGo());
    StartRoutine(wife->PlayCry());
    StartRoutine(player->PlayWin());
    StartRoutine(man->PlayWin());
    StartRoutine(WaitKiss());
}

void Characters::PlayLoseEnding() {
    wife->CancelLookDown();
    StopHoldingHandsEnemy();
    StartRoutine(wife->PlayAngry());
    StartRoutine(player->PlayLose());
    StartRoutine(man->PlayLose());
}

void Characters::StopHoldingHandsEnemy() {
    TweenWeight(*this, blend, 0, 0.5f, [this](float weight) {
        wife->fullBodyBipedIK->rightHand.SetWeights(weight);
        man->fullBodyBipedIK->leftHand.SetWeights(weight);
    });
}

Routine Characters::WaitKiss() {
    co_await Seconds(1.8f);
    kissingRig->SetEnabled(true);
    TweenWeight(*this, blend1, 1, 0.3f, [this](float weight) { kissingRig->weight = weight; });
}

}  // namespace MiniGames::LegTouch
