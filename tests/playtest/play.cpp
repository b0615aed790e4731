/*
 * Lists the mini-games, or has the scripted player of one level follow a route while the run is
 * filmed. Results go out through PrintLine, and Play's return value tells whether the route ended
 * as expected without logged errors. FilmedPlaythrough owns the game, so `game` is valid only as
 * long as `film`.
 */
#include <algorithm>

#include "content/scenes/catalogue.h"
#include "tests/players/player.h"
#include "tests/playtest/photographer.h"

namespace playtest {

int List() {
    const std::vector<LevelAsset> levels = content::ShippedLevelList();
    for (const content::MiniGameScene& scene : content::MiniGameScenes()) {
        // The loop goes over the scenes and not the level list, so a scene that is missing from
        // the list still gets a line, with `listed` false.
        const auto entry = std::find_if(levels.begin(), levels.end(), [&](const LevelAsset& level) {
            return level.asset.sceneName == scene.name;
        });
        const bool isListed = entry != levels.end();
        PrintLine({{"level", scene.name},
                   {"listed", isListed},
                   {"vip", isListed && entry->isVipScene},
                   {"canFail", scene.traits.canFail}});
    }
    return 0;
}

int Play(const CommonOptions& options, const std::string& level, const std::string& goal) {
    const Player& player = Player::Of(level);
    const Route& route = goal.empty() ? player.routes.front() : player.RouteTo(goal);
    FilmedPlaythrough film(app::OnlyLevel(level), options);
    Playthrough& game = film.Game();

    const float start = game.Now();
    std::optional<GameState> result;
    try {
        // If this throws, `result` stays empty and is printed as None; the sheet and the line are
        // still written.
        result = Follow(game, route);
    } catch (const std::exception& error) {
        Log::Error("The player gave up: {}", error.what());
    }
    // Taken before the wait below, which would otherwise add its 0.6 seconds to the level's time.
    const float seconds = game.Now() - start;
    // Long enough to see the result's panel, and to hear of errors in the level's unloading.
    game.Wait(0.6f);
    film.SaveSheet();

    PrintLine({{"level", level},
               {"result", result ? ToString(*result) : "None"},
               {"seconds", Rounded(seconds)},
               {"errors", game.ErrorCount()}});
    return result == route.result && game.ErrorCount() == 0 ? 0 : 1;
}

}  // namespace playtest
