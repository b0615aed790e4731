/*
 * Plays one level through and uses the robot's state as the clock: a look without a touch leaves
 * the player in, while a press held into the next look removes her.
 */
#include "game/minigames/action/redlightgreenlight/robot.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::RedLightGreenLight;

TEST(RedLightGreenLight, OnlyMovingDuringALookRemovesThePlayerAndTheRobotGoesOn) {
    Playthrough game("RedLightGreenLight");
    const Robot& robot = game.Find<Robot>();
    const auto secondsUntil = [&](RobotStates state) {
        return game.SecondsUntil([&] { return robot.State() == state; });
    };
    // A drag that ends where it began is a plain hold, so after one second her z is about
    // movementSpeed.
    game.Drag(game.ScreenCentre(), game.ScreenCentre(), 1);
    EXPECT_NEAR(robot.player->player->Position().z, robot.player->movementSpeed, 0.25f);
    EXPECT_GT(robot.player->playerRb->velocity.z, 0) << "letting go does not stop her";

    secondsUntil(RobotStates::Inspecting);
    EXPECT_NEAR(secondsUntil(RobotStates::Counting), robot.startInspectionTime, 2 * kTwoFrames);
    EXPECT_TRUE(robot.player);

    game.Press(game.ScreenCentre());
    EXPECT_NEAR(secondsUntil(RobotStates::Inspecting), robot.jingleSource->clip->Length(), 2 * kTwoFrames);
    game.Wait(kTwoFrames);
    EXPECT_FALSE(robot.player);
    // The robot must reach Counting again with nobody left to watch.
    secondsUntil(RobotStates::Counting);
    EXPECT_EQ(game.State(), GameState::Ready);
}

}  // namespace
}  // namespace playtest
