#include "game/minigames/pranks/dokelette/level_controller.h"

#include "engine/platform/pointer.h"
#include "game/shell/tutorial/tutorial.h"

namespace MiniGames::Dokelette {
namespace {

constexpr StoredCounter kRoomCounter{"DecoletteCount"};
constexpr float kEndingSeconds = 4;

}  // namespace

void LevelController::Start() {
    const int howMuchReturn = kRoomCounter.Within(std::min(howMuchRoom, static_cast<int>(areas.size())));
    areas.at(howMuchReturn)->SetActive(true);
}

void LevelController::Update() {
    // Listeners may move the state on while they are being told.
    const LevelStates announced = state;
    onLevelStateChanged.Raise(announced);
    if (check && state != LevelStates::Start) {
        check = false;
        Report(GameState::GamePlay);
    }
    if (state == LevelStates::Start && Pointer::WentDown()) BeginPlay();
    if (state == LevelStates::Win) End(GameState::Complete);
    if (state == LevelStates::Fail) End(GameState::Fail);
}

void LevelController::BeginPlay() {
    TweenScale(*tutor.at(0), 0, 0.3f).Ease(Ease::OutBack);
    TweenScale(*tutor.at(1), 1, 0.3f).Ease(Ease::OutBack).Delay(0.3f);
    Tutorial::current->PlayTap();
    // Not announced before the next frame, so that this press does not flirt as well.
    state = LevelStates::Gameplay;
}

void LevelController::End(GameState result) {
    After(kEndingSeconds, [result] { Report(result); });
    if (result == GameState::Complete) kRoomCounter.Increase();
    SetLevelState(LevelStates::WaitForNext);
}

}  // namespace MiniGames::Dokelette
