#pragma once

#include "engine/core/event.h"
#include "engine/core/maths.h"

namespace engine {

// A rectangle in pixels, from the bottom left of the screen.
struct ScreenArea {
    Vec2 origin{0};
    Vec2 size{0};

    friend bool operator==(const ScreenArea&, const ScreenArea&) = default;
};

// The part of the window that the game fills, in pixels: 540 by 960 until somebody says otherwise.
namespace Screen {

int Width();
int Height();
Vec2 Size();
// The part that no notch or system bar covers.
ScreenArea SafeArea();
Event<>& OnResized();

// For the window and for tests. Resizing makes the whole screen safe again.
void SetSize(int width, int height);
void SetSafeArea(const ScreenArea& area);

}  // namespace Screen
}  // namespace engine
