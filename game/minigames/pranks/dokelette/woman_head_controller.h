#pragma once

#include "engine/ik/look_at.h"
#include "engine/render/sprite_renderer.h"
#include "game/minigames/pranks/dokelette/level_controller.h"

namespace MiniGames::Dokelette {

// The partner's look cycle: she looks for the last 2.5 seconds of every 8.5.
class WomanHeadController : public Behaviour {
public:
    // Holds her eyes on her phone, so she sees the player when its weight is zero.
    Ref<LookAtIk> womanLookAt;
    // Begins to turn red a second and a half before she looks.
    Ref<SpriteRenderer> lookArea;
    Color green;
    Color red;

private:
    void Start() override;
    void OnLevelStateChanged(LevelStates state);

    Routine LookCycle();
    void ShowDanger(Color color);
    Tween TweenGaze(float from, float to, float seconds);
};

}  // namespace MiniGames::Dokelette
