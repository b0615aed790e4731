#pragma once

#include "game/minigames/common/level_states.h"
#include "game/minigames/common/staging.h"
#include "game/shell/camera/camera_controller.h"
#include "game/shell/tutorial/tutorial_once.h"

// A shell game. A sleeping pill drops into one of three cups, the cups are shuffled, and the one that is
// tapped goes to the player's rival. Whoever gets the pill takes a nap on the table.
namespace MiniGames::CupMix {

class Charakters;
class GamePlay;

enum class LevelState { Ready = 0, Mix = 1, Sellect = 2, Win = 3, Lose = 4 };

class LevelController : public StagedLevel<LevelState, Behaviour> {
public:
    static inline Ref<LevelController> current;

    // Camera 0 shows the company, camera 1 the cups and camera 2 the ending.
    Ref<CameraController> cameraController;
    Ref<Charakters> characters;
    Ref<GamePlay> gamePlay;
    // Pops up at the win.
    Ref<Object> perfect;
    // The hint, and its stops at the start, the middle and the end of the row of cups.
    Ref<::TutorialOnce> TutorialOnce;
    Ref<Object> tutPosS;
    Ref<Object> tutPosM;
    Ref<Object> tutPosE;
    // The two sceneries, which take turns from win to win.
    ObjectList envos;

private:
    void Start() override;
    void OnDestroy() override;
    void React(LevelState reached) override;

    void ShowHint();
    void ShowEnding();
};

}  // namespace MiniGames::CupMix
