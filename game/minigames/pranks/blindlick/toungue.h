#pragma once

#include "engine/animation/animator.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::BlindLick {

class Toungue : public Behaviour {
public:
    Ref<Animator> animator;
    // Switched on for the player alone.
    Ref<Object> tongueObj;
    // At scale zero while it is in.
    Ref<Object> tongue;

    void PlayOpenAnim();
    void PlayCloseAnim();

    Ref<Animator> Animator_() const { return animator; }
    Ref<Object> TongueObj_() const { return tongueObj; }
};

}  // namespace MiniGames::BlindLick
