#pragma once

#include "game/minigames/puzzles/cupmix/cup_mixer.h"
#include "game/minigames/puzzles/cupmix/level_controller.h"

namespace MiniGames::CupMix {

// Starts the shuffle on the first touch.
class GamePlay : public MiniGameController {
public:
    Ref<CupMixer> cupMixer;

    void Initilize();
    void DeInitilize();

private:
    void OnTouchDown() override;
    void OnTouchUp() override {}
    void OnDrag() override {}
    void OnLevelStateChanged(LevelState state);
};

}  // namespace MiniGames::CupMix
