/*
 * Keeps a registry that each Player joins as it is constructed, and finds players by level and
 * routes by goal. Follow then plays the chosen route, after its lead-in if it has one.
 */
#include "tests/players/player.h"

#include <stdexcept>

namespace playtest {
namespace {

// The local static is built on first use, so it exists whichever file's player constant is
// constructed first.
std::vector<const Player*>& Players() {
    static std::vector<const Player*> players;
    return players;
}

}  // namespace

Player::Player(std::string level, std::vector<Route> routes, std::vector<StoredValues> variants)
    : level(std::move(level)), routes(std::move(routes)), variants(std::move(variants)) {
    // The registry holds this address, so a Player has to stay where it was constructed.
    Players().push_back(this);
}

const Player& Player::Of(std::string_view level) {
    for (const Player* player : Players()) {
        if (player->level == level) return *player;
    }
    throw std::runtime_error(fmt::format("\"{}\" has no player: see `playtest list`.", level));
}

const Route& Player::RouteTo(std::string_view goal) const {
    std::string goals;
    for (const Route& route : routes) {
        if (route.goal == goal) return route;
        goals += " " + route.goal;
    }
    throw std::runtime_error(fmt::format("{} has no goal \"{}\". Choose one of:{}", level, goal, goals));
}

std::vector<StoredValues> Counting(const std::string& key, int count, int first) {
    std::vector<StoredValues> variants;
    // A count of 3 from 1 gives three variants, holding 1, 2 and 3.
    for (int variant = 0; variant < count; ++variant) variants.push_back({{key, first + variant}});
    return variants;
}

void TapToStart(Playthrough& game, float seconds) {
    game.Wait(1);
    game.Tap(game.ScreenCentre());
    game.Wait(seconds);
}

std::optional<GameState> Follow(Playthrough& game, const Route& route) {
    if (route.leadIn) route.leadIn(game);
    return route.result ? game.PlayLevel(route.play) : game.PlayLevel(route.play, /*patienceSeconds=*/1);
}

}  // namespace playtest
