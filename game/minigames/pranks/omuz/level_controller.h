#pragma once

#include "game/minigames/common/level_states.h"
#include "game/shell/camera/camera_controller.h"

// The player walks past a row of couples, and a tap bumps the one within reach. The right woman drops her
// books, which leaves a few seconds to win her partner over; any other bump, or none, loses.
namespace MiniGames::Omuz {

class Behaviours;
class HandHolder;
class Move;
class Spawner;

enum class LevelState {
    Scene = 0,
    Ready = 1,
    GamePlay = 2,
    Target = 3,
    Wrong = 4,
    Vip = 5,
    Win = 6,
    Lose = 7
};

class LevelController : public StagedLevel<LevelState> {
public:
    static constexpr int kBooksCamera = 1;
    static inline Ref<LevelController> current;

    LevelController() { SetState(LevelState::Ready); }

    Ref<Spawner> spawner;
    Ref<Move> move;
    Ref<Behaviours> behaviours;
    Ref<HandHolder> handHolder;
    // Camera 0 follows the player, and camera 1 shows the dropped books.
    Ref<CameraController> cameraController;
    // The choices start at scale zero, and are shown at the scale `button`.
    Ref<Object> winButton;
    Ref<Object> loseButton;
    Ref<Object> vipButton;
    Vec3 button{0.9287575f, 0.9653843f, 0.9653843f};

    // Whether the bumped couple is the VIP one.
    bool isVip = false;
    // Whether a couple is within reach.
    bool istrigger = false;

    void IsWatched(bool isComplete);

private:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnTouchDown() override;
    void OnTouchUp() override { isDragging = false; }
    // Only the moment of a press matters.
    void OnDrag() override {}
    void React(LevelState reached) override;

    void Bump();
    void Decide(LevelState outcome);
    void Halt();
    void Finish(GameState result);
    Routine WaitButtons();

    bool isDragging = false;
    // Whether a bump is still allowed, and the result still to be reported.
    bool check = true;
    bool once = true;
    // Whether the level has been open long enough to be started.
    bool wait = false;
};

}  // namespace MiniGames::Omuz
