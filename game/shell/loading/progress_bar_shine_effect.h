#pragma once

#include "engine/ui/rect_transform.h"

namespace PelkoGames::Framework::UI {

// Sweeps its object's rectangle across the bar, again and again.
class ProgressBarShineEffect : public engine::Behaviour {
public:
    float start = -320;
    float end = 320;
    float traverseDuration = 0.75f;
    float loopDelay = 0.15f;

private:
    void Awake() override;
    void Start() override;
    engine::Routine Sweep();

    engine::Ref<engine::RectTransform> rect;
};

}  // namespace PelkoGames::Framework::UI
