#pragma once

#include "game/shell/tutorial/tap_hint.h"

// An endless tap hint, reached through `current`.
class Tutorial : public TapHint {
public:
    static inline engine::Ref<Tutorial> current;

    // The id of its taps, which it shares with whatever else uses that value.
    bool tween = false;

    void PlayTap() { Tap(kNormal, tween).Loops(engine::kForever); }
    void Kill() { Hide(tween); }

private:
    void Awake() override { current = this; }
};
