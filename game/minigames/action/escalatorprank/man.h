#pragma once

#include "game/minigames/action/escalatorprank/rider.h"
#include "game/minigames/action/postit/ragdoll_conntroller.h"

namespace MiniGames::EscalatorPrank {

// The couple's man: his left hand is on the rail, and his right in his wife's.
class Man : public Spouse {
public:
    Ref<KissingRig> kissingRig;
    Ref<PostIt::RagdollConntroller> ragdollConntroller;
    // The way that he turns, and the place to which he jumps for the kiss.
    Ref<Object> turnPos;
    Ref<Object> jumpPos;

    void Initilize() {}
    void Turn() override;
    void ReleaseLeftHand() { ReleaseHand(Side::Left, 0.5f).Id(GetObject()); }
    void RelaseHoldingHand() override { ReleaseHand(Side::Right, 0.5f).Id(GetObject()); }
    void EscalatorHandRelase();
    void PlayScaredAnim();

    // His ending as the wrong person, and as the right one.
    void PlayTryToTouchWomanAnim() { StartRoutine(TryToTouchWoman()); }
    Routine WaitTurn();

private:
    void OnSteppedOff() override { PlayScaredAnim(); }
    Routine TryToTouchWoman();
    Routine Turn2();
    void TurnJump();

    float kiss = 0;
};

}  // namespace MiniGames::EscalatorPrank
