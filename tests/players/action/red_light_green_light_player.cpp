#include "game/minigames/action/redlightgreenlight/robot.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using MiniGames::RedLightGreenLight::Robot;

// Obeys the robot for a while, and then tries what happens if one does not.
void WalkOnGreenThenOnRed(Playthrough& game) {
    const Robot& robot = game.Find<Robot>();
    const float until = game.Now() + 12;
    game.HoldWhile([&] { return game.Shows("Go!"); }, [&] { return game.Now() > until; });
    game.Press(game.ScreenCentre());
    game.SecondsUntil([&] { return !robot.player; });
    game.Release();
}

const Player kPlayer("RedLightGreenLight", {{"try", std::nullopt, WalkOnGreenThenOnRed}});

}  // namespace
}  // namespace playtest
