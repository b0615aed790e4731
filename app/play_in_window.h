#pragma once

#include <optional>

#include "app/game_run.h"
#include "engine/core/maths.h"
#include "engine/render/quality.h"

namespace app {

struct PlayOptions {
    GameOptions game;
    glm::ivec2 size{540, 960};
    // Unset: whichever suits the driver.
    std::optional<engine::Quality> quality;
    bool debug = false;
};

// Runs the game until the player closes its window. Throws, naming the remedy, if it cannot start.
void PlayInWindow(const PlayOptions& options);

}  // namespace app
