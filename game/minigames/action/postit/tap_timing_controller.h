#pragma once

#include "engine/camera/spline.h"
#include "game/minigames/action/postit/triggers.h"

namespace MiniGames::PostIt {

// Turns the finger into running, boosting, jumping and sticking the note.
class TapTimingController : public MiniGameController {
public:
    static inline Ref<TapTimingController> current;
    static constexpr float kTopSpeed = 4;

    Ref<JumpTrigger> jumpTrigger;
    Ref<DollyCart> cart;

    // Whether the marker is in the tap zone, and whether the runner is in the jump zone.
    bool clickable = false;
    bool canJump = false;
    // For the jump-power slider.
    bool clickableJump = true;
    bool isGoingUp = false;
    Event<> clickTriggerEnter;
    Event<> clickTriggerExit;

    void OnClickTrigger() { clickTriggerEnter.Raise(); }
    void OnClickExit() { clickTriggerExit.Raise(); }
    void OpenAirTapSoon();

private:
    void Awake() override { current = this; }
    void OnTouchDown() override;
    void OnTouchUp() override;
    void OnDrag() override {}

    Tween TweenSpeed(float end);
    void Boost();
    void Jump();
    void StickNote();

    float speed = 0;
    // Whether the first touch, the jump and the sticking are still to come.
    bool tutorialCheck = true;
    bool clickCheck = true;
    bool clickCheck2 = true;
    // Whether the air tap is open.
    bool canClick = false;
};

}  // namespace MiniGames::PostIt
