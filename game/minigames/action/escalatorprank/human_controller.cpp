/*
 * Directs the people of the level, from casting to their reactions. Start sets up the looks,
 * subscribes to the events and casts the roles by the stored index. GameEvents then keeps the
 * reach flags current, and a tap during the ride turns the first flag that is set into a level
 * state and a touch. The reactions follow from OnLevelStateChanged, not from the tap itself.
 */
#include "game/minigames/action/escalatorprank/human_controller.h"

#include <utility>

#include "framework/core/pelko_framework.h"
#include "game/minigames/action/escalatorprank/effects.h"
#include "game/minigames/action/escalatorprank/game_events.h"
#include "game/minigames/action/escalatorprank/prompts.h"
#include "game/minigames/action/escalatorprank/scene_data.h"
#include "game/shell/flow/game_manager.h"

namespace MiniGames::EscalatorPrank {
namespace {

// LevelState::Start is the ride itself; a touch moves the level on to another state and so ends
// it.
bool IsRiding() {
    return LevelController::current->State() == LevelState::Start;
}

}  // namespace

void HumanController::Start() {
    MiniGameController::Start();
    player->Initilize();
    player->ChangeLookObj(*enemyHead);
    man->ChangeLookObj(*player->head);
    Subscribe();
    CastFromStoredIndex();
    // The VIP appears only if a rewarded video is available at the start of the level.
    if (framework::PelkoFramework::HasRewardedVideo()) OfferVip();
}

// The player's look goes on to whoever comes next: the couple, the VIP, the target.
void HumanController::Subscribe() {
    GameEvents& events = *GameEvents::current;
    events.TouchTriggerEnterEnemy.Add(*this, [this] { isTrigger = true; });
    events.TouchTriggerEnterTarget.Add(*this, [this] { isTriggerT = true; });
    events.TouchTriggerEnterVip.Add(*this, [this] { isTriggerV = true; });
    events.TouchTriggerExitEnemy.Add(*this, [this] {
        // vipOpenned is read when the event comes, not when it is subscribed, so it does not
        // matter that OfferVip runs after Subscribe.
        if (IsRiding()) player->ChangeLookObj(vipOpenned ? *vipHead : *targetHead);
        isTrigger = false;
    });
    events.TouchTriggerExitTarget.Add(*this, [this] {
        if (IsRiding()) player->StopLooking();
        isTriggerT = false;
    });
    events.TouchTriggerExitVip.Add(*this, [this] {
        player->ChangeLookObj(*targetHead);
        isTriggerV = false;
    });
    events.EnemyGetDown.Add(*this, &HumanController::EnemyGetDownEnter);
    LevelController::current->OnLevelStateChanged.Add(*this, &HumanController::OnLevelStateChanged);
    GameManager::instance().isWatched.Add(*this, &HumanController::IsWatched);
}

void HumanController::CastFromStoredIndex() {
    taget = SceneData::EscalatorPrankIndex();
    // Even indices give look 0, with the veil, and odd ones look 1. Index 5, for example, gives 5
    // % 2 = 1: the second meshes and no veil. Both mesh lists need two entries, or at() throws.
    const int look = taget % 2;
    wifeMeshes.at(look)->SetActive(true);
    manMeshes.at(look)->SetActive(true);
    if (look == 0) duvak->SetActive(true);

    const KissingRig::Partner partner =
        PlayerAsPartner(player->visual->touchTargetLeftHand, player->visual->touchTargetRightHand);
    // The player is put into the kissing rig of the right person only, as second partner with the
    // man or first with the target. The VIP's rig is filled separately in OfferVip.
    if (taget == SceneData::kManIsRight) {
        manImg.at(look)->SetActive(true);
        woman->IsTarget();
        target->NotTarget();
        kissingRig->partner2 = partner;
    } else {
        target->Initilize();
        kissingRigT->partner1 = partner;
    }
}

void HumanController::OfferVip() {
    vipObj->SetActive(true);
    vipOpenned = true;
    vipp->Initilize();
    // Uses the player's second pair of hand places, since the first pair serves the kiss with the
    // man or the target.
    kissingRigV->partner2 =
        PlayerAsPartner(player->visual->touchTargetLeftHand2, player->visual->touchTargetRightHand2);
    for (const Ref<Object>& text : {targetstext, orText}) text->SetActive(true);
    for (const Ref<Object>& text : {txt1, txt2, txt3}) text->SetActive(false);
    TargetImg::current->vip = true;
}

KissingRig::Partner HumanController::PlayerAsPartner(Ref<Object> leftHandPlace,
                                                     Ref<Object> rightHandPlace) const {
    return {player->visual->bipedIK, player->visual->mouth, leftHandPlace, rightHandPlace};
}

void HumanController::OnTouchDown() {
    // After a touch has been made, later taps are dropped here, before the report and the
    // vibration.
    if (!touchCheck) return;
    ReportPlayIfReady();
    Vibrate(VibrationType::Medium);
    if (IsRiding()) TouchWhoeverIsInReach();
}

void HumanController::TouchWhoeverIsInReach() {
    LevelController& level = *LevelController::current;
    // The order decides when several people are within reach: the man comes before the target, and
    // the target before the VIP.
    if (isTrigger) {
        level.UpdateLevelState(LevelState::Touch);
        player->Touch(enemyHand);
    } else if (isTriggerT) {
        level.UpdateLevelState(LevelState::TouchTarget);
        player->Touch(targetHand);
    } else if (isTriggerV) {
        level.UpdateLevelState(LevelState::TouchVip);
        // Availability is asked again, because the video seen at the start of the level may be
        // gone by now. The touch goes ahead either way.
        if (framework::PelkoFramework::HasRewardedVideo()) GameManager::instance().ShowRewarded(isCompleted);
        player->Touch(vipHand);
    }
    // A tap that reached nobody leaves the level riding, so the player may try again; a touch has
    // changed the state and closes the check.
    touchCheck = IsRiding();
}

void HumanController::OnLevelStateChanged(LevelState state) {
    switch (state) {
        case LevelState::Touch:
            // LevelController::ShowTouch sets the time scale back to 1 when its wait is over.
            Time::SetScale(0.4f);
            ParticleEffectController::current->PlayHeartFx();
            break;
        case LevelState::TouchEnemy:
            // The exchange lets the couple react once, even if the state is reported again.
            if (std::exchange(check, false)) ReactToTouchedMan();
            break;
        case LevelState::TouchTarget: ReactToTouchedTarget(); break;
        case LevelState::TouchVip:
            ParticleEffectController::current->PlayHeartFx();
            vipp->ChangeLookObj();
            StartRoutine(vipp->WaitTurn());
            break;
        default: break;
    }
}

void HumanController::ReactToTouchedMan() {
    // The hand rig and both posers are switched off before the new animations, since the couple
    // lets go of each other here.
    holdingHands->SetEnabled(false);
    womanHandPoser->SetEnabled(false);
    manHandPoser->SetEnabled(false);
    woman->ChangeLookObj(*enemyHead);
    woman->RelaseHoldingHand();
    // If the man is the right one, he turns and the target is surprised. Otherwise he reaches for
    // the woman again and looks at the player.
    if (taget == SceneData::kManIsRight) {
        StartRoutine(man->WaitTurn());
        man->EscalatorHandRelase();
        target->ChangeLookObj(*enemyHead);
        target->Suprize();
    } else {
        man->PlayTryToTouchWomanAnim();
        man->EscalatorHandRelase();
        man->ChangeLookObj(*player->head);
    }
}

void HumanController::ReactToTouchedTarget() {
    target->ChangeLookObj(*player->head);
    // When the man was the right one, the target just smiles. The hearts and the delayed release
    // of the hand belong to the case where the target is right.
    if (taget == SceneData::kManIsRight) {
        target->PlaySmile();
        return;
    }
    target->PlaySuprised();
    After(2, [this] { target->ReleaseLeftHand(); });
    ParticleEffectController::current->PlayHeartFx();
    EmojiController::current->TargetDroll();
    man->ChangeLookObj(*player->head);
}

void HumanController::EnemyGetDownEnter() {
    man->ChangeLookObj(*womanHead);
    man->GetDown();
    woman->GetDown();
}

void HumanController::IsWatched(bool result) {
    // A result of false leaves the time scale as it is.
    if (result) Time::SetScale(1);
}

}  // namespace MiniGames::EscalatorPrank
