/*
 * The first touch takes the level from Start to Gameplay, and until then ChooseController ignores
 * taps on the pile.
 */
#include "game/minigames/puzzles/shoesorting/level_controller.h"

namespace MiniGames::ShoeSorting {

void LevelController::Awake() {
    instance = this;
}

void LevelController::OnTouchDown() {
    if (state == LevelStates::Start) {
        Report(GameState::GamePlay);
        state = LevelStates::Gameplay;
    }
    ReportPlayIfReady();
}

}  // namespace MiniGames::ShoeSorting
