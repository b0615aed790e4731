#pragma once

#include "engine/camera/spline.h"
#include "game/minigames/pranks/handhold/level_controller.h"

namespace MiniGames::HandHold {

// Drives the cart that carries the three walkers, for as long as play lasts.
class MoveController : public Behaviour {
public:
    Ref<DollyCart> dollyCart;
    float speed = 2;

    void Initilize();
    void DeInitilize();

private:
    void OnLevelStateChanged(LevelState state);
};

}  // namespace MiniGames::HandHold
