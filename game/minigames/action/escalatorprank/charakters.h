#pragma once

#include "engine/ik/kissing_rig.h"
#include "game/minigames/common/staging.h"

namespace MiniGames::EscalatorPrank {

// Gathers what belongs to the couple's man, for whoever inspects the scene. The rules do not read it.
class Charakters : public Behaviour {
public:
    Ref<KissingRig> kissingRig;
    Ref<Object> picture;
    ObjectList positions;
};

}  // namespace MiniGames::EscalatorPrank
