#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "game/minigames/common/mini_game.h"

// A prototype without an ending. Holding a finger down walks the player towards a robot, which removes
// whoever moves while it looks.
namespace MiniGames::RedLightGreenLight {

class PlayerMovement : public MiniGameController {
public:
    Ref<Object> player;
    // Letting go does not brake it.
    Ref<Rigidbody> playerRb;
    Ref<Animator> animatorRef;
    float movementSpeed = 0;

    bool IsMoving() const { return isMoving; }

private:
    void Update() override;
    void OnTouchDown() override { Walk(); }
    void OnTouchUp() override { isMoving = false; }
    void OnDrag() override {}

    void Walk();

    bool isMoving = false;
};

}  // namespace MiniGames::RedLightGreenLight
