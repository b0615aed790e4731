#pragma once

#include "engine/core/behaviour.h"

// Makes its object, a hand, press down and stay down for a while, over and over.
class TapAndHoldAnim : public engine::Behaviour {
public:
    static inline engine::Ref<TapAndHoldAnim> instance;

    // Whether it goes on repeating.
    bool check = true;

    engine::Routine AnimHand();
    void StopHold();

private:
    void Awake() override { instance = this; }
};
