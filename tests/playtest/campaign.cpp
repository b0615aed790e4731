/*
 * Plays through the level list with one running game, so that errors and growth in memory or
 * objects show up over many levels. WinLevel prints a line for each try, and Campaign adds the
 * totals at the end of each lap. A level that does not end, or is lost too often, throws and so
 * ends the run.
 */
#include <unistd.h>

#include <fstream>

#include "game/shell/data/data_handler.h"
#include "game/shell/levels/level_manager.h"
#include "tests/players/between_levels.h"
#include "tests/players/player.h"
#include "tests/playtest/photographer.h"

namespace playtest {
namespace {

// A level of chance may be lost by the best of players; after that many tries it is a fault.
constexpr int kMostTries = 5;

double ResidentMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    // The first two fields are the total and the resident size in pages; 25600 pages of 4096 bytes
    // come to 100 MB.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void WinLevel(Playthrough& game) {
    for (int attempt = 1; attempt <= kMostTries; ++attempt) {
        GoToNextLevel(game);
        const std::string level = game.Level();
        const float start = game.Now();
        const std::optional<GameState> result = Follow(game, Player::Of(level).routes.front());
        if (!result) throw std::runtime_error(level + " did not end.");
        PrintLine(
            {{"level", level}, {"result", ToString(*result)}, {"seconds", Rounded(game.Now() - start)}});
        if (result == GameState::Complete) return;
        // A lost level is retried, and the next turn of the loop leads back into play.
        game.TapButton("RetryButton");
    }
    throw std::runtime_error("The same level was lost again and again.");
}

}  // namespace

int Campaign(const CommonOptions& options, int levels) {
    FilmedPlaythrough film({}, options);
    Playthrough& game = film.Game();
    const auto lapLength = static_cast<int>(LevelManager::instance().levelAssets.size());
    for (int won = 1; won <= levels; ++won) {
        WinLevel(game);
        // Between two levels, where laps can be compared.
        game.Wait(1);
        // With a lap of 10 and 25 levels, totals are printed after 10, 20 and 25.
        if (won % lapLength != 0 && won != levels) continue;
        PrintLine({{"levels", won},
                   {"errors", game.ErrorCount()},
                   {"objects", Object::LivingCount()},
                   {"rssMb", Rounded(ResidentMegabytes())}});
    }
    film.SaveSheet();
    return game.ErrorCount() == 0 ? 0 : 1;
}

}  // namespace playtest
