#pragma once

#include "game/minigames/common/level_states.h"
#include "game/minigames/common/staging.h"
#include "game/shell/camera/camera_controller.h"
#include "game/shell/tutorial/tutorial_once.h"

// Holding a finger down stretches a leg under the table to the man and fills a bar. Every few seconds his
// wife looks under the table, and must not find it there.
namespace MiniGames::LegTouch {

class Bar;
class Characters;

enum class LevelState { Scene = 0, Ready = 1, GamePlay = 2, Win = 3, Lose = 4 };

class LevelController : public StagedLevel<LevelState> {
public:
    static inline Ref<LevelController> current;

    Ref<Characters> characters;
    // Camera 0 shows the table, and camera 1 what goes on under it.
    Ref<CameraController> cameraController;
    Ref<Bar> bar;
    Ref<TutorialOnce> tutorial;
    // Pops up when the player is caught.
    Ref<Object> fail;
    // The two sceneries, which take turns from win to win.
    ObjectList envos;

private:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnTouchDown() override;
    void OnTouchUp() override;
    void OnDrag() override;
    void React(LevelState reached) override;

    Routine Wait();
    Routine Lose();
    Routine WinState();
    Routine LoseState();

    bool isDragging = false;
    // Whether this press has lasted long enough to count, and to be caught.
    bool check = false;
    RoutineHandle touchCheck;
};

}  // namespace MiniGames::LegTouch
