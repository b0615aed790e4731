#pragma once

#include "engine/ui/image.h"
#include "game/minigames/action/postit/level_controller.h"
#include "game/minigames/common/staging.h"
#include "game/shell/ui/group_fader.h"

// The level's panels, which start faded out.
namespace MiniGames::PostIt {

// The timing bar, on which a well-timed press boosts.
class TapTimingBase : public CanvasGroupController {
public:
    static inline Ref<TapTimingBase> current;

private:
    void Awake() override { current = this; }
    void Start() override { Disappear(); }
};

// A gauge of jump power, which each tap pumps up and which drains in between.
class JumpSliderBase : public CanvasGroupController {
public:
    static inline Ref<JumpSliderBase> current;

    Ref<Image> fillArea;
    float upRate = 0;
    bool isGoDown = false;

    void SliderGoUp();

private:
    void Awake() override { current = this; }
    void Start() override { Disappear(); }
    void Update() override;
    void ShowRisingPower(float power);
    void BeginDraining();
};

// Jumps after a while, if enough power has been gathered by then.
class JumpPowerCountDown : public Behaviour {
public:
    static inline Ref<JumpPowerCountDown> current;

    bool IsCountDownEnded = false;
    bool CanJump = false;

    Routine JumpTriggerCountDown();

private:
    void Awake() override { current = this; }
};

// Holds the timing bar's markers and their course, for the scene that moves them.
class TapUIController : public Behaviour {
public:
    static inline Ref<TapUIController> current;

    ObjectList tapButton;
    Ref<Object> endPos;
    float moveTime = 5;

private:
    void Awake() override { current = this; }
    void Start() override;
    void OnLevelStateChanged(LevelState) {}
};

}  // namespace MiniGames::PostIt
