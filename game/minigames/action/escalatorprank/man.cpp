#include "game/minigames/action/escalatorprank/man.h"

#include "game/minigames/action/escalatorprank/effects.h"
#include "game/minigames/action/escalatorprank/level_controller.h"

namespace MiniGames::EscalatorPrank {

void Man::Turn() {
    TurnLike(GetObject(), *turnPos, 0.5f);
    TweenLook(1).Id(GetObject());
}

void Man::EscalatorHandRelase() {
    ReleaseLeftHand();
    RelaseHoldingHand();
    EmojiController::current->ManDroll();
}

void Man::PlayScaredAnim() {
    animator->SetTrigger("Scared");
    EmojiController::current->ManScared();
}

Routine Man::TryToTouchWoman() {
    co_await Seconds(1.5f);
    animator->SetTrigger("Try");
    co_await UntilIn(animator, "Rumming");
    co_await UntilNearlyOver(animator);
    StopLook();
    if (!LevelController::current->isCTR) co_return;
    co_await Seconds(1);
    co_await Turn2();
}

Routine Man::Turn2() {
    TurnLike(GetObject(), *turnPos, 0.5f);
    co_await Seconds(0.3f);
    fullBodyBipedIK->weight = 0;
    ragdollConntroller->OpenRagdoll();
}

Routine Man::WaitTurn() {
    co_await Seconds(1.5f);
    animator->SetTrigger("target");
    co_await UntilIn(animator, "Jump");
    TurnJump();
    co_await UntilNearlyOver(animator);
    TweenKiss(*this, kiss, kissingRig).Delay(0.3f).Id(GetObject()).OnComplete(*this, [] {
        ParticleEffectController::current->PlayFlirtHeartsFx();
    });
}

void Man::TurnJump() {
    HopTo(GetObject(), *jumpPos);
    TweenRotateTo(GetObject(), turnPos->Rotation(), 0.5f);
}

}  // namespace MiniGames::EscalatorPrank
