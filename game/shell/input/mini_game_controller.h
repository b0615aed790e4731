#pragma once

#include "game/shell/input/input_handler.h"

namespace MiniGames {

// Hears the shell's touch events from its start to its destruction.
// A subclass that overrides Start or OnDestroy calls these as well.
class MiniGameController : public engine::Behaviour {
protected:
    void OnDestroy() override;
    void Start() override;

    virtual void OnTouchDown() = 0;
    virtual void OnTouchUp() = 0;
    // Nobody calls it but the subclass itself, from its own Update.
    virtual void OnDrag() = 0;

    engine::Ref<InputHandler> inputHandler;
};

}  // namespace MiniGames
