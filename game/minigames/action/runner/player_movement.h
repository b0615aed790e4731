#pragma once

#include "engine/camera/spline.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::Runner {

// Sets the heroine off along the track, and moves her across it with the finger.
class PlayerMovement : public MiniGameController {
public:
    static inline Ref<PlayerMovement> instance;

    Ref<SplineFollower> follower;
    float speed = 0;
    // Rides on the follower, and keeps within `limit` metres of the track's middle.
    Ref<Object> player;
    float limit = 0;
    // Metres for each screen width of drag, and the most screen widths that count in one frame.
    float dragSpeed = 0;
    float dragSpeedLimit = 0;

    void StartToGame() { follower->speed = speed; }

private:
    void Start() override;
    void Update() override;
    void OnTouchDown() override {}
    void OnTouchUp() override {}
    void OnDrag() override;
};

}  // namespace MiniGames::Runner
