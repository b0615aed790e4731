/*
 * Entering a junction with the player's collider opens the ways that lead on from it. The
 * husband's junction also picks him up, and the exit then ends the level as a win. The two are
 * tied by isGrabbed: the exit does nothing until the husband has been collected. The parity of the
 * stored win count picks which husband, wife and effects take part.
 */
#include "game/minigames/puzzles/amaze/sellector_trigger.h"

#include "game/minigames/puzzles/amaze/fx_controller.h"
#include "game/minigames/puzzles/amaze/scene_data.h"

namespace MiniGames::Amaze {

void SellectorTrigger::OnTriggerEnter(Collider& other) {
    if (other.GetObject().tag != GamePlay::kTag) return;
    OfferWays();
    if (isTarget) PickUpHusband();
    if (isEnd && gamePlay->isGrabbed) Escape();
}

void SellectorTrigger::OfferWays() {
    GamePlay& mover = *envoriment->gamePlay;
    mover.sellectorTrigger = this;
    // These flags are only raised here. A closed way leaves its flag as it stood.
    if (turner.goPos[Turner::up]) mover.Up = true;
    if (turner.goPos[Turner::down]) mover.Down = true;
    if (turner.goPos[Turner::right]) mover.Right = true;
    if (turner.goPos[Turner::left]) mover.Left = true;
}

void SellectorTrigger::PickUpHusband() {
    constexpr float kJoinSeconds = 0.01f;
    isTarget = false;
    gamePlay->isGrabbed = true;
    const bool isSecond = SceneData::IsSecondEnvironment();
    isSecond ? FxController::current->PlayHusbandWin2() : FxController::current->PlayHusbandWin();

    Object& man = isSecond ? *husband2 : *husband;
    Object& place = *envoriment->player->husbandPos;
    // He hangs on the player for the length of the tween, and on the place itself only once it is
    // over.
    man.SetParent(envoriment->player->GetObject());
    TweenRotateTo(man, place.Rotation(), kJoinSeconds).Id(GetObject());
    TweenMove(man, place.Position(), kJoinSeconds).Id(GetObject()).OnComplete(place, [&man, &place] {
        // A finger that steers on at once has moved and turned the place in the meantime.
        man.SetParent(place);
        man.SetLocalPosition(Vec3{0});
        man.SetLocalRotation(kNoRotation);
    });
    (isSecond ? eno2 : envoriment)->wife->animator->SetTrigger("react");
}

void SellectorTrigger::Escape() {
    // Cleared so that entering the exit again cannot report a second win. An entry without the
    // husband never gets here and leaves it set.
    isEnd = false;
    const FxController& effects = *FxController::current;
    for (const auto& confetti : SceneData::IsSecondEnvironment() ? effects.confs2 : effects.confs) {
        confetti->Play();
    }
    LevelController::current->UpdateLevelState(LevelState::Win);
}

}  // namespace MiniGames::Amaze
