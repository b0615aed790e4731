#pragma once

#include "game/minigames/action/escalatorprank/rider.h"

namespace MiniGames::EscalatorPrank {

// The man's wife, whose left hand holds his.
class Woman : public Spouse {
public:
    void Turn() override {}
    // Tells her animator that her husband is the right person.
    void IsTarget() { animator->SetBool("target", true); }
    void RelaseHoldingHand() override;

private:
    void OnSteppedOff() override;
    Routine GetAngry();
};

}  // namespace MiniGames::EscalatorPrank
