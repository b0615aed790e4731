#pragma once

#include "engine/ik/hand_holding_rig.h"
#include "game/minigames/pranks/omuz/visuals.h"

namespace MiniGames::Omuz {

// The movements between people: held hands, the bump and the offered phone. Those that it is given must
// last as long as it does.
class HandHolder : public Behaviour {
public:
    void Holder(Visuals& right, Visuals& left, HandHoldingRig& rig);
    void StopHolder(Visuals& right, Visuals& left, HandHoldingRig& rig);

    // What the player's back and shoulders lean towards in a bump.
    void SetHitTarget(Visuals& player, Object& hitPos);
    // Does nothing while another bump, a letting go or the offer is under way.
    void PlayHit(Visuals& player);
    void StopHitSlow(Visuals& player);
    // A bump ends by itself.
    void StopHit(Visuals& /*player*/) {}

    void GivePhone(Visuals& player);

private:
    void OnDestroy() override;
};

}  // namespace MiniGames::Omuz
