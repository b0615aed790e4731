#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::Amaze {

// Sits on one of the three people.
class Characters : public Behaviour {
public:
    bool isPlayer = false;
    Ref<Animator> animator;

    // On the player only: her facing for each GamePlay::Turn, the model that turns, and where the husband
    // runs once he has joined her.
    std::array<Ref<Object>, 4> turnPos;
    Ref<Object> player;
    Ref<Object> husbandPos;

    void Turn(const Object& facing) { TweenRotateTo(*player, facing.Rotation(), 0.1f).Ease(Ease::InSine); }
};

}  // namespace MiniGames::Amaze
