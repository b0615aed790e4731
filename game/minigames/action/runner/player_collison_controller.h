#pragma once

#include "engine/camera/spline.h"
#include "engine/physics/collider.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::Runner {

// Sits on the heroine's trigger, and tells by their names what the things that she runs into are.
class PlayerCollisonController : public Behaviour, public TriggerListener {
public:
    Ref<SplineFollower> follower;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace MiniGames::Runner
