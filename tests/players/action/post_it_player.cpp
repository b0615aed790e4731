/*
 * The three routes build on one another: RunUp only holds the finger down, Jump adds the release,
 * and JumpAndStick adds a later tap, which is what wins.
 */
#include "game/minigames/action/postit/level_controller.h"
#include "game/minigames/action/postit/tap_timing_controller.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::PostIt;

void RunUp(Playthrough& game) {
    game.Wait(1);
    game.Press(game.ScreenCentre());
}

void Jump(Playthrough& game) {
    RunUp(game);
    game.Notice([] {
        // The state check ends the wait if the run is over before canJump is seen.
        return TapTimingController::current->canJump || LevelController::current->State() > LevelState::Run;
    });
    game.Release();
}

void JumpAndStick(Playthrough& game) {
    Jump(game);
    game.Wait(1 + kReactionSeconds);
    game.Tap(game.ScreenCentre());
}

const Player kPlayer("PostIt", {{"win", GameState::Complete, JumpAndStick},
                                {"fail", GameState::Fail, Jump},
                                {"overrun", GameState::Fail, RunUp}});

}  // namespace
}  // namespace playtest
