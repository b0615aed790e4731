#pragma once

#include "engine/ik/hand_holding_rig.h"
#include "engine/ik/hand_poser.h"
#include "game/minigames/action/escalatorprank/level_controller.h"
#include "game/minigames/action/escalatorprank/man.h"
#include "game/minigames/action/escalatorprank/player.h"
#include "game/minigames/action/escalatorprank/target.h"
#include "game/minigames/action/escalatorprank/vip.h"
#include "game/minigames/action/escalatorprank/woman.h"
#include "game/minigames/common/tap_controller.h"

namespace MiniGames::EscalatorPrank {

// Casts the level from its stored index, turns taps into touches, and directs everybody's reactions.
class HumanController : public TapController {
public:
    // The stored index, which says who the right person is; see SceneData.
    int taget = 0;
    // Whether the couple's man, the target and the VIP are within reach.
    bool isTrigger = false;
    bool isTriggerT = false;
    bool isTriggerV = false;
    bool vipOpenned = false;

    Ref<Player> player;
    Ref<Man> man;
    Ref<Woman> woman;
    Ref<Target> target;
    Ref<Vip> vipp;

    // The kisses with the man, the target and the VIP. The player becomes the second, first and second
    // partner.
    Ref<KissingRig> kissingRig;
    Ref<KissingRig> kissingRigT;
    Ref<KissingRig> kissingRigV;
    Ref<InteractionObject> enemyHand;
    Ref<InteractionObject> targetHand;
    Ref<InteractionObject> vipHand;
    Ref<HandHoldingRig> holdingHands;
    Ref<HandPoser> womanHandPoser;
    Ref<HandPoser> manHandPoser;
    Ref<Object> enemyHead;
    Ref<Object> targetHead;
    Ref<Object> womanHead;
    Ref<Object> vipHead;

    // The couple's two looks, of which the first is worn with the veil, and the man's picture in each.
    ObjectList wifeMeshes;
    ObjectList manMeshes;
    Ref<Object> duvak;
    ObjectList manImg;

    // When the VIP is offered, the first three are shown and the others hidden.
    Ref<Object> vipObj;
    Ref<Object> targetstext;
    Ref<Object> orText;
    Ref<Object> txt1;
    Ref<Object> txt2;
    Ref<Object> txt3;

private:
    void Start() override;
    void OnTouchDown() override;

    void Subscribe();
    void CastFromStoredIndex();
    void OfferVip();
    KissingRig::Partner PlayerAsPartner(Ref<Object> leftHandPlace, Ref<Object> rightHandPlace) const;
    void TouchWhoeverIsInReach();

    void OnLevelStateChanged(LevelState state);
    void ReactToTouchedMan();
    void ReactToTouchedTarget();
    void EnemyGetDownEnter();
    void IsWatched(bool result);

    // Whether nobody has been touched yet, and whether the couple has yet to react.
    bool touchCheck = true;
    bool check = true;
    bool isCompleted = false;
};

}  // namespace MiniGames::EscalatorPrank
