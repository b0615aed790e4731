#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::CupNew {

// Sends the wife's gaze to and fro between the man, which is safe, and her phone, which lies by the glass.
class TargetPoser : public Behaviour {
public:
    Ref<Object> wifeLookAtTarget;
    Ref<Object> manPos;
    Ref<Object> lookPhonePos;
    Ref<Image> lookAreaImg;
    Color redC;
    Color greenC;
    Ref<ParticleSystem> danger;

    void StartLooking();
};

}  // namespace MiniGames::CupNew
