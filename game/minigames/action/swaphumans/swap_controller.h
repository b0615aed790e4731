#pragma once

#include "engine/animation/animator.h"
#include "game/minigames/common/mini_game.h"

namespace MiniGames::SwapHumans {

// Turns a quick swipe into the front man's exit.
class SwapController : public MiniGameController {
public:
    // The blend shapes of his face.
    static constexpr int kRejectedFace = 1;
    static constexpr int kChosenFace = 2;
    static inline Ref<SwapController> instance;

    // The level's camera, which each swipe kicks sideways.
    Ref<Object> camera;
    // The front man.
    Ref<Animator> manChoose;
    // Whether a swipe is accepted.
    bool check = true;

private:
    void Awake() override { instance = this; }
    void Update() override;
    void OnTouchDown() override { isDrag = true; }
    void OnTouchUp() override { isDrag = false; }
    void OnDrag() override;

    void SwipeLeft();
    void SwipeRight();
    void CountSwipe(VibrationType vibration, int face);
    Tween TurnMan(float yaw);
    Tween TurnCamera(float degrees);

    bool isDrag = false;
};

}  // namespace MiniGames::SwapHumans
