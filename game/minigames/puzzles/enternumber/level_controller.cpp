/*
 * Picks an outfit, and at the first touch trades the introduction for the keypad.
 */
#include "game/minigames/puzzles/enternumber/level_controller.h"

namespace MiniGames::EnterNumber {

void LevelController::Start() {
    MiniGameController::Start();
    SwitchOnRandom(dress);
}

void LevelController::OnTouchDown() {
    // WaitForStart leaves the Start state at once, so later touches skip it and cannot replay the
    // tweens.
    if (state == LevelStates::Start) WaitForStart();
    ReportPlayIfReady();
}

void LevelController::WaitForStart() {
    constexpr float kVanishedScale = 0.0005f;
    for (const Ref<Object>& item : posButtos) TweenScale(*item, kVanishedScale, 1).Delay(0.8f);
    TweenScale(*pos, kKeypadScale, 1).Ease(Ease::OutBack);
    SetLevelState(LevelStates::Gameplay);
}

}  // namespace MiniGames::EnterNumber
