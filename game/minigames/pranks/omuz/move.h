#pragma once

#include "engine/camera/spline.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::Omuz {

// Drives the player's cart and the couples' towards each other. The level is lost at the end mark.
class Move : public Behaviour {
public:
    static constexpr float kEndMark = 22.5f;
    static constexpr float kCouplesSpeed = 1;

    Ref<DollyCart> dollyCart;
    Ref<DollyCart> enemychart;
    float speed = 2;

    void StartMoving();
    void StopMoving();

private:
    void Update() override;
};

}  // namespace MiniGames::Omuz
