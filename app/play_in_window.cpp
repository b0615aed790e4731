#include "app/play_in_window.h"

#include "engine/audio/speaker.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/window/window.h"
#include "engine/render/renderer.h"
#include "sdk/debug_panel.h"

using namespace engine;

namespace app {

void PlayInWindow(const PlayOptions& options) {
    const LogListener terminal([&options](LogLevel level, std::string_view line) {
        if (options.debug || level >= LogLevel::Notice) Log::Print(level, line);
    });

    GameRun game(options.game);
    Calendar::FollowSystemClock();
    Window window(kProductName, options.size);
    Renderer renderer(options.quality);
    const Speaker speaker;
    if (options.debug) sdk::EnableDebugPanel();

    game.Start();
    while (window.PumpEvents()) {
        game.Step(window.WaitForNextFrame());
        window.Show(renderer);
    }
}

}  // namespace app
