/*
 * Swings the partner's gaze between her phone and the player, and publishes each phase in
 * LevelController::look, which TouchController checks while a press is held. The first press
 * starts the coroutine, which tests the state once a round and repeats while play lasts.
 */
#include "game/minigames/pranks/dokelette/woman_head_controller.h"

#include "engine/platform/pointer.h"

namespace MiniGames::Dokelette {

void WomanHeadController::Start() {
    LevelController::instance->onLevelStateChanged.Add(*this, &WomanHeadController::OnLevelStateChanged);
}

void WomanHeadController::OnLevelStateChanged(LevelStates state) {
    if (state == LevelStates::Start && Pointer::WentDown()) StartRoutine(LookCycle());
}

Routine WomanHeadController::LookCycle() {
    // The state becomes Gameplay after the listeners have heard this press, so without the wait
    // the loop could end at once.
    co_await Seconds(0.1f);
    while (LevelController::instance->levelState() == LevelStates::Gameplay) {
        LevelController::instance->look.Set(Look::Away);
        ShowDanger(green);
        TweenGaze(0, 1, 1);
        co_await Seconds(4.5f);

        LevelController::instance->look.Set(Look::Turning);
        ShowDanger(red);
        TweenGaze(1, 0, 1.5f).OnComplete(*this, [] { LevelController::instance->look.Set(Look::Watching); });
        co_await Seconds(4);
    }
}

void WomanHeadController::ShowDanger(Color color) {
    // The tween works on the material's own color, so this must stay a reference.
    Color& shown = lookArea->material.color;
    TweenValue(
        *lookArea, [&shown] { return shown; }, [&shown](Color now) { shown = now; }, color, 1);
}

Tween WomanHeadController::TweenGaze(float from, float to, float seconds) {
    return TweenFromTo(*this, from, to, seconds, [this](float now) { womanLookAt->positionWeight = now; })
        .Id(GetObject());
}

}  // namespace MiniGames::Dokelette
