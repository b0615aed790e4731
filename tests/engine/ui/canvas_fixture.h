#pragma once

#include "engine/platform/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "tests/support/engine_test.h"

// A screen canvas, and a finger that speaks in canvas units from the screen's centre.
class CanvasTest : public EngineTest {
protected:
    engine::Object& NewCanvas(int sortOrder,
                              engine::CanvasPointer pointer = engine::CanvasPointer::PassThrough) {
        return engine::MakeScreenCanvas(scene.Create("Canvas"), sortOrder, pointer);
    }

    // A button of 100 by 100 that counts its clicks in `clicks`.
    engine::Button& NewButton(engine::Object& parent, engine::Vec2 at = {}) {
        auto& button =
            engine::AddRect(parent, "Button", {.at = at, .size = {100, 100}}).Add<engine::Button>();
        button.onClick.Add(button, [this] { ++clicks; });
        return button;
    }

    void Press(engine::Vec2 at) {
        engine::Pointer::Press(engine::CanvasToScreen(at));
        Step();
    }
    void Move(engine::Vec2 at) {
        engine::Pointer::Move(engine::CanvasToScreen(at));
        Step();
    }
    void Release() {
        engine::Pointer::Release();
        Step();
    }
    // Answers whether the game saw the touch.
    bool Tap(engine::Vec2 at = {}) {
        Press(at);
        const bool seen = engine::Pointer::WentDown();
        Release();
        return seen;
    }

    engine::Object& canvas = NewCanvas(0);
    int clicks = 0;
};
