#pragma once

#include "game/minigames/common/level_states.h"
#include "game/minigames/common/tap_controller.h"
#include "game/shell/camera/camera_controller.h"

// A couple, perhaps a VIP, and a single man come past on the other escalator. A tap touches whoever is within
// reach, and that must be the one in the picture.
namespace MiniGames::EscalatorPrank {

enum class LevelState {
    Ready = 0,
    Start = 1,
    Touch = 2,
    TouchEnemy = 3,
    TouchTarget = 4,
    TouchVip = 5,
    Win = 6,
    Lose = 7,
};

// Its listeners hear each change twice: before and after its own reaction.
class LevelController : public StagedLevel<LevelState, TapController> {
public:
    static inline Ref<LevelController> current;

    // Whether the passers-by play their long endings.
    bool isCTR = true;
    // 0 shows the ride and 1 the touch; 3, 4 and 5 show the endings with the man, the target and the VIP.
    Ref<CameraController> cameraController;

    // The scene must call this when the player's hand has reached the couple's man.
    void EnemyTouch() { UpdateLevelState(LevelState::TouchEnemy); }
    void TargetTouch() {}
    void EnemyAfterTocuhCam();
    void TargetAfterTocuhCam();

private:
    void Awake() override { current = this; }
    void Start() override;
    void OnTouchDown() override;
    void React(LevelState reached) override;

    Routine ShowTouch(int cameraAfterwards);
    void ReportOnce(GameState result);

    // Whether the result is still to be reported.
    bool check = true;
};

}  // namespace MiniGames::EscalatorPrank
