/*
 * Keeps the size, the safe area and the resize event together in one ScreenState, which the
 * functions fetch through RunState.
 */
#include "engine/platform/screen.h"

#include <algorithm>

#include "engine/core/run_state.h"

namespace engine {
namespace {

struct ScreenState {
    Vec2 size{540, 960};
    // Copies size, which therefore has to be declared first.
    ScreenArea safeArea{.size = size};
    Event<> onResized;
};

}  // namespace

int Screen::Width() {
    return static_cast<int>(Size().x);
}

int Screen::Height() {
    return static_cast<int>(Size().y);
}

Vec2 Screen::Size() {
    return RunState<ScreenState>().size;
}

ScreenArea Screen::SafeArea() {
    return RunState<ScreenState>().safeArea;
}

Event<>& Screen::OnResized() {
    return RunState<ScreenState>().onResized;
}

void Screen::SetSize(int width, int height) {
    const Vec2 size{std::max(width, 1), std::max(height, 1)};
    if (size == Size()) return;
    RunState<ScreenState>().size = size;
    // Set before the event is raised, so a listener that reads the safe area finds the new one.
    SetSafeArea({.size = size});
    OnResized().Raise();
}

void Screen::SetSafeArea(const ScreenArea& area) {
    RunState<ScreenState>().safeArea = area;
}

}  // namespace engine
