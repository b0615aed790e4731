#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/maths.h"
#include "engine/core/trackable.h"

union SDL_Event;

namespace engine {

class Renderer;

// The game's window and its OpenGL ES 3 context. It feeds the Screen, Pointer and Keyboard, and carries out
// the Device's requests. Make it after the Application and before the Renderer:
//
//     while (window.PumpEvents()) {
//         application.Step(window.WaitForNextFrame());
//         window.Show(renderer);
//     }
class Window : public Trackable {
public:
    // Opens at that size in points, or smaller if the desktop is. Throws std::runtime_error, naming the
    // remedy, when there is no display or no OpenGL ES 3.
    explicit Window(const std::string& title, glm::ivec2 size = {540, 960});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    // Passes input on, and answers false once the player or the game has asked to quit.
    // While the window is minimised, the application is paused and this call mostly sleeps.
    bool PumpEvents();
    // Sleeps so as to keep to the application's frame rate, and returns the seconds since the last call.
    float WaitForNextFrame();
    // Draws a frame and puts it on the screen, unless the window is minimised.
    void Show(Renderer& renderer);

private:
    using Clock = std::chrono::steady_clock;
    struct Video;

    void HandleEvent(const SDL_Event& event);
    void HandleWindowChange(int change);
    void ReleasePointer();
    void SetMinimised(bool minimised);
    void FitScreen() const;
    glm::ivec2 PixelSize() const;
    Vec2 ToScreen(int x, int y) const;

    std::unique_ptr<Video> video;
    bool isMinimised = false;
    bool isPressed = false;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
};

}  // namespace engine
