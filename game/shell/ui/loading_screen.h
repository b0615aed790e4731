#pragma once

#include "engine/ui/canvas.h"

// The overlay with a spinner that covers every level load.
class LoadingScreen : public engine::Behaviour {
public:
    static inline engine::Ref<LoadingScreen> current;

    // The spinner turns towards the angles of `TurPos`, again and again.
    engine::Ref<engine::Object> loadingImg;
    engine::Ref<engine::Object> TurPos;
    engine::Ref<engine::CanvasGroup> loadingScreen;

    // Shows it at once.
    void Loading();
    void LoadingCome();
    void LoadingGone();

private:
    void Awake() override { current = this; }
};
