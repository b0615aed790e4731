#pragma once

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "game/shell/core/mono_singleton.h"

// Polls the primary pointer once a frame, before the mini-games' updates and whatever the game state.
class InputHandler : public MonoSingleton<InputHandler> {
public:
    engine::Event<> OnTouchDown;
    engine::Event<> OnTouchUp;

    void Init() override;
    // How far the finger has moved since the last frame, in screen widths and heights; zero once released.
    engine::Vec2 DragDelta() const { return dragDelta; }

private:
    int ExecutionOrder() const override { return -100; }
    void Start() override;
    void Update() override;

    engine::Vec2 dragDelta{0};
    engine::Vec2 screenSize{1};
    engine::Vec2 lastMousePosition{0};
    bool isDragging = false;
};
