/*
 * Solves the maze one swipe at a time: each time a direction flag comes on, a breadth-first search
 * from the current junction gives the next swipe.
 */
#include <deque>
#include <set>

#include "game/minigames/puzzles/amaze/sellector_trigger.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::Amaze;

// The first direction of the shortest way to the husband or, once he has joined, to the exit.
Vec2 WayToGo(const GamePlay& play) {
    // The order must match goPos, whose entry 2, for example, is taken to lead along {1, 0}.
    constexpr Vec2 kDirections[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    const SellectorTrigger* start = &*play.sellectorTrigger;
    std::deque<std::pair<const SellectorTrigger*, Vec2>> open{{start, Vec2{0}}};
    std::set<const SellectorTrigger*> seen{start};
    for (; !open.empty(); open.pop_front()) {
        const auto [junction, first] = open.front();
        // Junctions leave the queue in order of distance, so the first goal met is a nearest one.
        if (play.isGrabbed ? junction->isEnd : junction->isTarget) return first;
        for (std::size_t way = 0; way < std::size(kDirections); ++way) {
            if (!junction->turner.goPos[way]) continue;
            const auto* next = &junction->turner.goPos[way]->Get<SellectorTrigger>();
            // A junction is queued only once, so loops in the maze cannot keep the search going.
            // Neighbours of the start get their own direction, and those further on inherit it.
            if (seen.insert(next).second)
                open.emplace_back(next, junction == start ? kDirections[way] : first);
        }
    }
    throw std::runtime_error("The maze has no way to its goal.");
}

void RunTheMaze(Playthrough& game) {
    game.Wait(1.2f);
    const auto& play = game.Find<GamePlay>();
    while (true) {
        game.Notice([&] { return play.Up || play.Down || play.Right || play.Left; });
        if (LevelController::current->State() == LevelState::Win) return;
        game.Press(game.ScreenCentre());
        game.SweepTo(game.ScreenCentre() + 200.0f * WayToGo(play), 0.2f);
        game.Release();
    }
}

const Player kPlayer("Amaze", {{"win", GameState::Complete, RunTheMaze}}, Counting("AmazeIndexCounter", 2));

}  // namespace
}  // namespace playtest
