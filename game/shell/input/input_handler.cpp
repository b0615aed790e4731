/*
 * Turns pointer polling into touch events and a drag delta measured against the screen size, which
 * is read again on a resize.
 */
#include "game/shell/input/input_handler.h"

#include "engine/platform/pointer.h"
#include "engine/platform/screen.h"

using namespace engine;

void InputHandler::Init() {
    screenSize = Screen::Size();
}

void InputHandler::Start() {
    Screen::OnResized().Add(*this, &InputHandler::Init);
}

void InputHandler::Update() {
    if (Pointer::WentDown()) {
        // Taken at the press, so that a drag starts from zero and not from where the last one
        // ended.
        lastMousePosition = Pointer::Position();
        isDragging = true;
        OnTouchDown.Raise();
    }
    if (Pointer::IsHeld() && isDragging) {
        // A move of 108 pixels on a screen 1080 wide gives 0.1.
        dragDelta = (Pointer::Position() - lastMousePosition) / screenSize;
        lastMousePosition = Pointer::Position();
    } else if (Pointer::WentUp()) {
        isDragging = false;
        dragDelta = Vec2{0};
        OnTouchUp.Raise();
    }
}
