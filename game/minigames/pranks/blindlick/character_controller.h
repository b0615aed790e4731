#pragma once

#include "game/minigames/common/look_state.h"
#include "game/minigames/pranks/blindlick/blind_lick_level_controller.h"
#include "game/shell/camera/camera_controller.h"

namespace MiniGames::BlindLick {

class ProgressBar;

// Turns touches into licks, and directs the three people through the endings.
class CharacterController : public MiniGameController {
public:
    static constexpr float kOpenBarScale = 2;

    Ref<BlindLickLevelController> blindLickLevelController;
    Ref<Spawner> spawner;
    Ref<IkSettings> ikSettings;
    Ref<ProgressBar> progressBar;
    // Camera 1 shows the play, and camera 2 the VIP ending.
    Ref<CameraController> cameraController;
    // The bar takes the task's place when play begins.
    Ref<Object> task;
    Ref<Object> bar;

    // Where people go in the endings.
    Ref<Object> playerDownPos;
    Ref<Object> loseButtonDownPos;
    Ref<Object> loseButtonWalkPos;
    Ref<Object> womanYellPos;
    Ref<Object> playerLickPos;

    // The partner's, which only the look cycle moves on.
    LookState look;

    bool IsLooking() const { return look.IsWatching(); }

    void Initilize();

private:
    void Update() override;
    void OnTouchDown() override;
    void OnTouchUp() override;
    void OnDrag() override;

    LevelState State() const { return blindLickLevelController->State(); }
    bool IsInPlay() const;
    void BeginPlay();

    void OnLevelStateChanged(LevelState state);
    void StopForChoice();
    void PlayKissEnding();
    void PlayWalkOutEnding();
    void PlayVipEnding();
    void PlayCaughtEnding();
    void CloseAllLookAts();

    bool isDragging = false;
    // Whether this press has lasted long enough to count, and to be caught.
    bool checkTouchDelay = false;
    RoutineHandle touchDelayCheck;
};

}  // namespace MiniGames::BlindLick
