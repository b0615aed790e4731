/*
 * SDL events are pushed into a window that needs no display, to check how its size sets the
 * Screen's and how clicks, minimising and closing reach Pointer and Application.
 */
#include "engine/platform/window/window.h"

#include <SDL2/SDL.h>

#include "engine/platform/pointer.h"
#include "engine/platform/screen.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class WindowTest : public EngineTest {
protected:
    WindowTest() {
        // Override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Keeps the driver loaded to the end. Unloaded with the window, its static data would look leaked.
        const OffscreenContext loadsTheDriver;
    }

    bool Deliver(Window& window, SDL_Event event) {
        SDL_PushEvent(&event);
        // The window takes the event in first; the step then shows it to the game as a frame's
        // input.
        const bool isOpen = window.PumpEvents();
        Step();
        return isOpen;
    }

    static SDL_Event Change(Uint8 change) { return {.window = {.type = SDL_WINDOWEVENT, .event = change}}; }
    static SDL_Event Click(int x, int y) {
        return {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
    }
};

TEST_F(WindowTest, AWideWindowIsLetterboxedAndClicksLandOnThePicture) {
    Window window("Test", {400, 320});
    Renderer renderer;
    window.Show(renderer);
    EXPECT_EQ(Screen::Size(), Vec2(180, 320));

    // The picture is 180 wide in 400, so each bar is 110: x is 120 - 110 = 10, and y, counted from
    // the bottom, 320 - 20 = 300.
    Deliver(window, Click(120, 20));
    EXPECT_TRUE(Pointer::WentDown());
    EXPECT_EQ(Pointer::Position(), Vec2(10, 300));

    // Outside the picture the position is held to its edge: 280 becomes 180, and -580 becomes 0.
    Deliver(window, {.motion = {.type = SDL_MOUSEMOTION, .x = 390, .y = 900}});
    EXPECT_EQ(Pointer::Position(), Vec2(180, 0));
}

TEST_F(WindowTest, ASlimWindowIsLetterboxedToo) {
    Window window("Test", {180, 600});
    EXPECT_EQ(Screen::Size(), Vec2(180, 420));

    // Bars of 90 above and below: 100 - 90 is 10 from the top, so 420 - 10 = 410.
    Deliver(window, Click(30, 100));
    EXPECT_EQ(Pointer::Position(), Vec2(30, 410));
}

TEST_F(WindowTest, MinimisingPausesAndLetsGoOfTheFingerAndClosingQuits) {
    Window window("Test", {180, 320});
    Deliver(window, Click(50, 50));
    Deliver(window, Change(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_FALSE(Pointer::Raw().isHeld);

    EXPECT_TRUE(Deliver(window, Change(SDL_WINDOWEVENT_RESTORED)));
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_FALSE(Deliver(window, {.type = SDL_QUIT}));
}

}  // namespace
}  // namespace engine
