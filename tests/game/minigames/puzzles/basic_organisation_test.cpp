#include "game/minigames/puzzles/basicorganisation/level_controller.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::BasicOrganisation;

// It has no scene of its own, so it lodges in one that never reports anything.
TEST(BasicOrganisation, AnnouncesItsStateAndWinsOnlyWhenAsked) {
    Playthrough game("Sorting");
    auto& level = Scenes::Persistent().Create("Template").Add<LevelController>();
    game.Step();
    game.Tap(game.ScreenCentre());
    EXPECT_EQ(LevelController::current.Get(), &level);
    EXPECT_EQ(game.State(), GameState::Ready);

    level.OnLevelStateChanged.Add(level, [&](LevelState state) {
        if (state == LevelState::Win) level.StartRoutine(level.WinState());
    });
    level.SetState(LevelState::Win);
    EXPECT_NEAR(game.SecondsUntil(GameState::Complete), 2, kTwoFrames);
}

}  // namespace
}  // namespace playtest
