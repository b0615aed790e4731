/*
 * Turns SDL's events into calls on the Screen, Pointer, Keyboard and Application, paces the frames
 * and shows them. PumpEvents drains the queue, WaitForNextFrame sleeps until a frame is due, and
 * Show draws and swaps the buffers. Mouse positions come in points from the top left, while the
 * Screen is measured in pixels from the bottom left, so ToScreen converts between them. A window
 * too wide or too tall for the game leaves bars around the Screen.
 */
#include "engine/platform/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/pointer.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSmallestSize{180, 320};
constexpr float kSlimmestAspect = 9.0f / 21.0f;
constexpr float kShareOfDesktop = 0.94f;
constexpr int kMinimisedNapMilliseconds = 500;
constexpr int kFallbackFrameRate = 60;
constexpr SDL_Keycode kLastAsciiKey = 127;

// With no display, SDL would fall back without a word on a driver that shows nothing, and Wayland, without
// its folder, would print a complaint of its own. A driver that the user names still wins.
void LeaveOutUselessDrivers() {
    const bool mayHaveWayland = SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY");
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string name = SDL_GetVideoDriver(index);
        const bool isInvisible = name == "offscreen" || name == "dummy" || name == "evdev";
        if (!isInvisible && (name != "wayland" || mayHaveWayland)) drivers += name + ',';
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_DEFAULT);
}

// A size taller than the desktop shrinks in proportion to 94% of the usable height: 540 by 960
// with 768 usable is scaled by 0.752 and becomes 406 by 721, fractions dropped. If the desktop
// cannot be measured, the size stays as asked.
glm::ivec2 FitToDesktop(glm::ivec2 size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.h <= 0 || size.y <= desktop.h) return size;
    return Vec2(size) * (kShareOfDesktop * static_cast<float>(desktop.h) / static_cast<float>(size.y));
}

}  // namespace

struct Window::Video {
    // The context goes before its window, and both before the subsystem they came from. Either may
    // be null if Open failed halfway.
    ~Video() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Kept out of the constructor: when this throws, the Video already exists, so its destructor
    // still releases what was opened.
    void Open(const std::string& title, glm::ivec2 size) {
        // Lets the click that gives the window focus reach the game as well.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
        // The driver is chosen while the subsystem starts, so the list has to be in place by then.
        LeaveOutUselessDrivers();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(
                "There is no display to open a window on: start the game from a desktop, or set DISPLAY");
        }
        // These attributes shape the window as well as the context, so they come before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        size = FitToDesktop(size);
        window =
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        // A window that failed leaves the context null too, so the one check below covers both
        // failures.
        if (window) context = SDL_GL_CreateContext(window);
        if (!context) {
            throw std::runtime_error(fmt::format(
                "OpenGL ES 3 is not available ({}): install libgles2 and libgl1-mesa-dri", SDL_GetError()));
        }
        SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Window::Window(const std::string& title, glm::ivec2 size) : video(std::make_unique<Video>()) {
    video->Open(title, size);
    FitScreen();
    Device::OnCopyToClipboard().Add(*this, [](const std::string& text) {
        if (SDL_SetClipboardText(text.c_str()) != 0)
            Log::Notice("Cannot copy to the clipboard: {}", SDL_GetError());
    });
    Device::OnOpenUrl().Add(*this, [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Notice("Cannot open a browser; the address is {}", url);
    });
}

// Defined here because the unique_ptr needs the complete Video to delete it, and the header only
// declares that type.
Window::~Window() = default;

bool Window::PumpEvents() {
    SDL_Event event;
    // The wait takes one event off the queue, which must be handled here or be lost; the loop
    // below takes the rest. Any event, such as the one for restoring the window, ends the nap
    // early.
    if (isMinimised && SDL_WaitEventTimeout(&event, kMinimisedNapMilliseconds)) HandleEvent(event);
    while (SDL_PollEvent(&event)) HandleEvent(event);
    return !Application::IsQuitRequested();
}

// SDL reports the first finger on a touch screen as the mouse, too.
void Window::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Application::RequestQuit(); break;
        case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
        case SDL_MOUSEMOTION: Pointer::Move(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || isPressed) break;
            isPressed = true;
            Pointer::Press(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) ReleasePointer();
            break;
        case SDL_KEYDOWN:
            // Keys without a character have codes far above 127 that a char cannot hold: the left
            // arrow, cut down to its low byte, would arrive as 'P'.
            if (event.key.repeat || event.key.keysym.sym > kLastAsciiKey) break;
            Keyboard::Press(static_cast<char>(event.key.keysym.sym));
            break;
        default: break;
    }
}

void Window::HandleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: FitScreen(); break;
        // The button may come up over another window, so the press ends here rather than staying
        // stuck.
        case SDL_WINDOWEVENT_FOCUS_LOST: ReleasePointer(); break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: SetMinimised(false); break;
        default: break;
    }
}

void Window::ReleasePointer() {
    // Clears the flag as it reads it, so a press gets one release, whether the button, lost focus
    // or minimising comes first.
    if (std::exchange(isPressed, false)) Pointer::Release();
}

void Window::SetMinimised(bool minimised) {
    // Hiding and minimising can both be reported for one change; only the first gets past this
    // line and pauses the application.
    if (std::exchange(isMinimised, minimised) == minimised) return;
    ReleasePointer();
    Application::SetPaused(minimised);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(video->window, &size.x, &size.y);
    return glm::max(size, 1);
}

// Cuts the window down to the shapes the game allows. At 540 pixels wide the tallest Screen is 540
// / (9 / 21) = 1260, so a window 1400 high has 140 pixels left for bars.
void Window::FitScreen() const {
    const glm::ivec2 size = PixelSize();
    const int widest = static_cast<int>(std::ceil(static_cast<float>(size.y) * Camera::kDesignAspect));
    const int tallest = static_cast<int>(std::ceil(static_cast<float>(size.x) / kSlimmestAspect));
    Screen::SetSize(std::min(size.x, widest), std::min(size.y, tallest));
}

Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(video->window, &points.x, &points.y);
    const Vec2 pixels = PixelSize();
    // Flips y and scales points to pixels. The return then takes off the lower left bar: in a
    // window of 540 by 1400 at one pixel per point, with a Screen 1260 high, y = 330 is 1070 from
    // the bottom and, less a bar of 70, 1000 on the Screen.
    const Vec2 inWindow = Vec2(x, points.y - y) * pixels / Vec2(glm::max(points, 1));
    // A mouse can be on the bars, or be dragged out of the window; a finger never leaves the screen.
    return glm::clamp(inWindow - glm::floor((pixels - Screen::Size()) / 2.0f), Vec2(0), Screen::Size());
}

float Window::WaitForNextFrame() {
    const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kFallbackFrameRate;
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / rate;
    std::this_thread::sleep_until(nextFrame);

    // A late frame is not made up for by a rush of early ones.
    const Clock::time_point now = Clock::now();
    // Counting from the due time keeps small oversleeps from adding up: with a period of 20 ms, a
    // frame due at 100 that wakes at 101 is followed by one at 120. One that wakes at 150 is
    // followed by one due at once, and the missed frames are dropped.
    nextFrame = std::max(nextFrame + period, now);
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

void Window::Show(Renderer& renderer) {
    if (isMinimised) return;
    renderer.Draw();
    // Gets the size of the whole window in pixels, bars included, which can be larger than the
    // Screen.
    renderer.Present(PixelSize());
    SDL_GL_SwapWindow(video->window);
}

}  // namespace engine
