#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/playthrough/playthrough.h"

namespace playtest {

// One way through a level. It may read the scene to decide, and acts only with the finger, no faster than a
// person. It is interrupted when the level has its result, and need not wait for that itself.
struct Route {
    // "win" and "fail" are the usual ones.
    std::string goal;
    // Unset for a level that has no ending.
    std::optional<GameState> result;
    std::function<void(Playthrough&)> play;
    // Played first and not interrupted, for a route that opens only after an earlier try at the level.
    std::function<void(Playthrough&)> leadIn = nullptr;
};

// A mini-game's scripted player. Define it as a constant in a file of this folder.
class Player {
public:
    // The first route is the best that can be done, and also copes with a level that others have meddled
    // with. `variants` holds the stored values that bring up each of the level's variants.
    Player(std::string level, std::vector<Route> routes, std::vector<StoredValues> variants = {{}});

    // Throws if that level has no player.
    static const Player& Of(std::string_view level);
    // Throws if there is no such route.
    const Route& RouteTo(std::string_view goal) const;

    std::string level;
    std::vector<Route> routes;
    std::vector<StoredValues> variants;
};

// The variants of a level that a stored counter picks, from `first` on.
std::vector<StoredValues> Counting(const std::string& key, int count, int first = 0);

// Takes a second to read the task, taps to start, and waits that long for the level to open up.
void TapToStart(Playthrough& game, float seconds);

// Plays the route from where the game stands, and answers the level's result.
std::optional<GameState> Follow(Playthrough& game, const Route& route);

}  // namespace playtest
