#include "game/minigames/action/kissing/level_controller.h"

#include "engine/platform/pointer.h"
#include "engine/ui/ui_tweens.h"
#include "game/minigames/action/kissing/kiss_control.h"
#include "game/minigames/action/kissing/slider_controller.h"

namespace MiniGames::Kissing {

void LevelController::Start() {
    After(0.3f, [this] { wait = true; });
    SwitchOnRandom(man);
}

// The touch events of a frame come before this, so the press that begins play is no shot.
void LevelController::Update() {
    onLevelStateChanged.Raise(state);
    if (state == LevelStates::Win) {
        Vibrate(VibrationType::SuSuccess);
        After(3, [] { Report(GameState::Complete); });
        SetLevelState(LevelStates::WaitForNext);
    }
    if (state == LevelStates::Start && ShellState() == GameState::Ready && wait && Pointer::WentDown())
        BeginPlay();
}

void LevelController::BeginPlay() {
    After(1, [] { KissControl::instance->checkstart = true; });
    TweenScale(*task.at(0), 0, 0.3f).Ease(Ease::OutBack);
    barGroup->alpha = 0;
    TweenFade(*barGroup, 1, 0.4f).Id(GetObject());
    state = LevelStates::Gameplay;
    Report(GameState::GamePlay);
    TweenLocalMove(*sliderController->slider, Axis::X, kMarkerEnd, 3)
        .Ease(Ease::Linear)
        .Loops(kForever, LoopType::Yoyo);
}

}  // namespace MiniGames::Kissing
