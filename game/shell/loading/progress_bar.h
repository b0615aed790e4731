#pragma once

#include "engine/ui/image.h"

namespace PelkoGames::Framework::UI {

// The bar of the first scene, which glides to each new value.
class ProgressBar : public engine::Behaviour {
public:
    engine::Ref<engine::Image> filler;
    float fillDuration = 0.2f;

    // Aims at the point that `percentage`, from 0 to 1, reaches within the bar's stretch from begin to end.
    void UpdateProgress(float percentage, float begin, float end);

private:
    void Awake() override;
    engine::Routine Fill();

    float _currentFillAmount = 0;
    engine::RoutineHandle filling;
};

}  // namespace PelkoGames::Framework::UI
