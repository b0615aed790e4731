#pragma once

#include "game/shell/tutorial/tap_hint.h"

// A tap hint that a mini-game holds and plays once, or in a loop until it kills it.
class TutorialOnce : public TapHint {
public:
    static inline engine::Ref<TutorialOnce> current;

    void PlayTap();
    void PlayTapLoop();
    void PlayTapLoopFast();
    void Kill();

private:
    void Awake() override { current = this; }
};
