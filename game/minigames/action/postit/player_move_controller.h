#pragma once

#include "engine/ik/look_at.h"
#include "game/minigames/action/postit/level_controller.h"
#include "game/minigames/common/staging.h"

namespace MiniGames::PostIt {

// Carries the runner through the air.
class PlayerMoveController : public Behaviour {
public:
    static inline Ref<PlayerMoveController> current;
    // She lands this far below her take-off, and this far beyond the top of her jump.
    static constexpr float kLandingDrop = 0.5f;
    static constexpr float kFallDistance = 3.2f;

    Curve JumpEase;
    Ref<CameraController> cameraController;
    Ref<AimIk> aimIK;
    Ref<Object> player;
    // Her parent from the jump on.
    Ref<Object> game;
    // Five waypoints of the approach, and then the place over which the rise ends.
    ObjectList pos;
    float time = 0.5f;

    float jumpForce = 0;
    // Whether the note was stuck.
    bool win = false;
    Event<> playerJump;

    void PlayerJump() { playerJump.Raise(); }

private:
    void Awake() override { current = this; }
    void Start() override;
    void OnLevelStateChanged(LevelState state);
    void Approach();
    void TakeOff();
    void Rise();
    void Fall();
    void Land();

    // The height of this jump.
    float jumpForcee = 0;
    bool isGo = false;
    bool jump = true;
    bool ik = true;
};

}  // namespace MiniGames::PostIt
