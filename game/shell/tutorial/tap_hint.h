#pragma once

#include "engine/tween/tween.h"
#include "game/shell/ui/group_fader.h"

// A hand that taps and a cursor that pulses under it. It is hidden until it is played.
class TapHint : public CanvasGroupController {
public:
    engine::Ref<engine::Object> handUi;
    engine::Ref<engine::Object> cursor;

protected:
    struct Pace {
        float hand;
        float cursor;
        float pause;
    };
    static constexpr Pace kNormal{.hand = 0.5f, .cursor = 0.3f, .pause = 1};
    static constexpr Pace kFast{.hand = 0.2f, .cursor = 0.2f, .pause = 0.5f};

    void Start() override { Disappear(); }
    // Fades in and taps once.
    engine::Tween Tap(const Pace& pace, const engine::TweenId& id);
    // Ends the taps of that id, lifts the hand and fades out.
    void Hide(const engine::TweenId& id);
};
