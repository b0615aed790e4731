#pragma once

#include "engine/core/maths.h"

namespace engine {

// What the pointer did in this frame. A quick tap both goes down and goes up, and is not held.
struct PointerState {
    Vec2 position{0};  // in pixels, from the bottom left of the screen
    bool wentDown = false;
    bool isHeld = false;
    bool wentUp = false;
};

// The primary finger, or the mouse's left button.
namespace Pointer {

// As the game sees it: without the presses that were swallowed.
Vec2 Position();
bool WentDown();
bool IsHeld();
bool WentUp();

// As it really is, for the interface.
const PointerState& Raw();
// Hides the present press from the game, up to and with its release. If the game has seen the finger
// go down in an earlier frame, it sees it go up now. Call it in the InterfaceEvents phase.
void Swallow();

// For the window and for scripted players. They take effect in the next frame; a second press waits
// for the frame after it, so that no tap is lost.
void Press(const Vec2& position);
void Move(const Vec2& position);
void Release();

}  // namespace Pointer
}  // namespace engine
