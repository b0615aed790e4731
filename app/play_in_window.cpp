/*
 * Builds the game, its window and its renderer, then repeats one cycle until PumpEvents gives
 * false: step the game, prepare shaders if the level has changed, show the frame.
 */
#include "app/play_in_window.h"

#include <optional>

#include "engine/audio/speaker.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/window/window.h"
#include "engine/render/renderer.h"
#include "game/shell/data/data_handler.h"
#include "sdk/debug_panel.h"

using namespace engine;

namespace app {

void PlayInWindow(const PlayOptions& options) {
    // Declared before the game, so that it is there throughout the game's construction and
    // destruction.
    const LogListener terminal([&options](LogLevel level, std::string_view line) {
        if (options.debug || level >= LogLevel::Notice) Log::Print(level, line);
    });

    // Built before the window, so a faulty install throws without one opening.
    GameRun game(options.game);
    Calendar::FollowSystemClock();
    Window window(kProductName, options.size);
    Renderer renderer(options.quality);
    const Speaker speaker;
    if (options.debug) sdk::EnableDebugPanel();

    game.Start();
    // Only the coming level's: warming more would slow the frames of the screen that covers its load.
    std::optional<int> preparedLevel;
    while (window.PumpEvents()) {
        game.Step(window.WaitForNextFrame());
        // An empty optional equals no index, so the first frame prepares too.
        if (preparedLevel != DataHandler::LevelIndex()) {
            preparedLevel = DataHandler::LevelIndex();
            renderer.Prepare(game.ShaderUses().OfLevel(game.Levels(), *preparedLevel, renderer.GetQuality()));
        }
        window.Show(renderer);
    }
}

}  // namespace app
