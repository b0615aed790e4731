#include "game/minigames/action/escalatorprank/vip.h"

#include "game/minigames/action/escalatorprank/level_controller.h"

namespace MiniGames::EscalatorPrank {

void Vip::Initilize() {
    TweenRotate(*shine, shinepOS->EulerAngles(), 1.5f)
        .Ease(Ease::Linear)
        .Loops(kForever, LoopType::Incremental);
    img->SetActive(true);
}

void Vip::ChangeLookObj() {
    TweenWeight(*this, aimAmountHead, 0, 0.5f, [this](float now) { bipedIK->leftHand.positionWeight = now; })
        .Delay(0.85f)
        .Id(GetObject());
}

Routine Vip::WaitTurn() {
    co_await Seconds(1.5f);
    animator->SetTrigger("Suprised");
    co_await UntilIn(animator, "Turn");
    co_await UntilNearlyOver(animator);
    Turn();
    co_await Seconds(1);
    TweenKiss(*this, kiss, kissingRig).Id(GetObject());
    co_await Seconds(2.8f);
    LevelController::current->UpdateLevelState(LevelState::Win);
}

void Vip::Turn() {
    HopTo(*child, *turnPos);
    TweenRotateTo(*canvas, canvaspOS->Rotation(), 0.3f);
}

}  // namespace MiniGames::EscalatorPrank
