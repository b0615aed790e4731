#pragma once

#include "game/minigames/common/tap_controller.h"
#include "game/minigames/puzzles/cupmix/cup_mixer.h"
#include "game/minigames/puzzles/cupmix/level_controller.h"

namespace MiniGames::CupMix {

// Starts the shuffle on the first touch.
class GamePlay : public TapController {
public:
    Ref<CupMixer> cupMixer;

    void Initilize();
    void DeInitilize();

private:
    void OnTouchDown() override;
    void OnLevelStateChanged(LevelState state);
};

}  // namespace MiniGames::CupMix
