/*
 * Opens play at the first touch, and plays the confetti before it reports the finished level.
 */
#include "game/minigames/puzzles/findclues/level_controller.h"

namespace MiniGames::FindClues {

void LevelController::OnTouchDown() {
    if (state != LevelStates::Start) return;
    constexpr float kPulse = 0.05f;
    for (const Ref<Object>& object : objectsToChoose) {
        TweenScale(*object, kPulse, 0.55f).Ease(Ease::OutBack).Relative();
        TweenScale(*object, -kPulse, 0.3f).Ease(Ease::OutSine).Relative().Delay(0.6f);
    }
    // For 0.1 seconds the state is still Start, so SelectClues does not treat the opening touch as
    // a search. The drags are enabled at once.
    After(0.1f, [this] { SetLevelState(LevelStates::Gameplay); });
    Report(GameState::GamePlay);
    for (const Ref<DragRigidbody>& drag : dragRigidbody) drag->check = true;
}

Routine LevelController::WaitForEnd() {
    co_await Seconds(1);
    confet->Play();
    co_await Seconds(2);
    Report(GameState::Complete);
}

}  // namespace MiniGames::FindClues
