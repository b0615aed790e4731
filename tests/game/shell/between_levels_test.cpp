#include "tests/players/between_levels.h"

#include "engine/platform/device.h"
#include "game/shell/flow/game_manager.h"
#include "tests/game/shell/shell_fixtures.h"

namespace playtest {
namespace {

// As a level would that begins as soon as it opens, before any touch.
void BeginEachLevelAtOnce() {
    GameManager& flow = GameManager::instance();
    flow.OnGameStateChanged.Add(flow, [&flow](GameState state) {
        if (state == GameState::Ready) flow.UpdateGameState(GameState::GamePlay);
    });
}

TEST(BetweenLevels, ThePlayerAnswersTheOfferAndFindsALevelThatBeganByItself) {
    const struct {
        Reachability network;
        int levelOfTheOffer;
        int levelAfterItsWin;
    } cases[] = {
        {Reachability::ReachableViaLocalAreaNetwork, 0, 1},
        // No video comes, so the offer is declined and its level skipped.
        {Reachability::NotReachable, 1, 2},
    };
    for (const auto& [network, levelOfTheOffer, levelAfterItsWin] : cases) {
        SCOPED_TRACE(static_cast<int>(network));
        Playthrough game({kVipTest, kPlain}, {.prepare = WithoutDialogs});
        Device::Info().reachability = network;
        BeginEachLevelAtOnce();
        GoToNextLevel(game);
        EXPECT_EQ(game.State(), GameState::GamePlay);
        EXPECT_EQ(game.Stored("LevelCounter"), levelOfTheOffer);

        game.TapButton("CompleteButton");
        GoToNextLevel(game);
        EXPECT_EQ(game.State(), GameState::GamePlay);
        EXPECT_EQ(game.Stored("LevelCounter"), levelAfterItsWin);
    }
}

}  // namespace
}  // namespace playtest
