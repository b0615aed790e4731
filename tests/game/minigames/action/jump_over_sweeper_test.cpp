/*
 * Follows the "try" route, expecting no contact from the hop, then waits for the bar to touch the
 * player once and leave again.
 */
#include "game/minigames/action/jumpoversweeper/game_events.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using MiniGames::JumpOverSweeper::GameEvents;

TEST(JumpOverSweeper, AHopClearsTheBarAndAContactIsReportedInAndOut) {
    Playthrough game("JumpOverSweeper");
    GameEvents& events = *GameEvents::current;
    std::string heard;
    // Both handlers write to one string, so it records order as well as number: a second contact
    // would lengthen "in out".
    events.onSweeperTriggerEnter.Add(events, [&] { heard += "in "; });
    events.onSweeperTriggerExit.Add(events, [&] { heard += "out"; });

    Player::Of("JumpOverSweeper").RouteTo("try").play(game);
    EXPECT_EQ(heard, "");
    game.Wait(1);
    EXPECT_EQ(heard, "in out");
    EXPECT_EQ(game.State(), GameState::Ready);
}

}  // namespace
}  // namespace playtest
