/*
 * Plays the chest level, where each key spent opens a chest, three empty ones lose and the one
 * with the man wins. The fixture orders the chests so that tests can name them by index, and its
 * helpers tap a chest with or without waiting for it to open. The tests count the spent keys to
 * tell which taps were accepted.
 */
#include <algorithm>

#include "game/minigames/puzzles/chestopen/chest_controller.h"
#include "game/minigames/puzzles/chestopen/level_controller.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::ChestOpen;

class ChestOpen : public testing::Test {
protected:
    // False sorts before true, so 0 to 2 are empty chests and 3 is the man's.
    ChestOpen() { std::ranges::stable_sort(chests, {}, &ChestController::HidesTheMan); }

    void Begin() {
        game.Wait(1);
        game.Tap(game.ScreenPoint(0.5f, 0.2f));
        game.Wait(0.2f);
    }
    void Tap(int chest) {
        game.Press(game.ScreenPointOf(*chests.at(chest)->key));
        game.Release();
    }
    // Waits out the turning of the key, during which other chests refuse taps.
    void Open(int chest) {
        Tap(chest);
        game.Wait(1.6f);
    }

    Playthrough game{"ChestOpen"};
    LevelController& level = game.Find<LevelController>();
    // The man's comes last.
    std::vector<ChestController*> chests = Scenes::FindAll<ChestController>();
};

TEST_F(ChestOpen, NoKeyIsSpentAtTheStartWhileAnotherTurnsOrOnAnOpenChest) {
    game.Wait(1);
    Tap(0);
    Tap(0);
    EXPECT_EQ(level.keyCount, 0);
    game.Wait(0.1f);
    Tap(0);
    // Chest 0 is still turning, so this tap is refused; by the end of the wait chest 0 is open and
    // refuses the next one too.
    Open(1);
    Tap(0);
    EXPECT_EQ(level.keyCount, 1);
    EXPECT_TRUE(chests[0]->shit->IsActive());
    EXPECT_TRUE(IsNear(level.keys[0]->GetObject().Position(), chests[0]->key->Position(), 0.001f));
}

TEST_F(ChestOpen, TheChestsAreDeafForTheLevelsFirstSecond) {
    // A retry has no loading screen to sit out that second.
    Begin();
    for (const int chest : {0, 1, 2}) Open(chest);
    game.TapButton("RetryButton");
    game.SecondsUntil(GameState::Ready);
    // Looked up afresh, because the fixture's references belong to the level before the retry.
    const LevelController& retry = game.Find<LevelController>();
    const Vec2 lock = game.ScreenPointOf(*game.Find<ChestController>().key);
    game.Tap(lock);
    game.Wait(0.2f);
    ASSERT_EQ(retry.levelState(), LevelController::LevelStates::Gameplay);
    game.Tap(lock);
    EXPECT_EQ(retry.keyCount, 0);
    game.Wait(1);
    game.Tap(lock);
    EXPECT_EQ(retry.keyCount, 1);
}

TEST_F(ChestOpen, TheThirdEmptyChestLoses) {
    Begin();
    Open(0);
    Open(1);
    Tap(2);
    EXPECT_NEAR(game.SecondsUntil(GameState::Fail), 1.3f + 1, kTwoFrames);
}

TEST_F(ChestOpen, TheThirdKeyCanStillWin) {
    Begin();
    Open(0);
    Open(1);
    Tap(3);
    EXPECT_NEAR(game.SecondsUntil(GameState::Complete), 1.3f + 3, kTwoFrames);
}

TEST_F(ChestOpen, OnceHeIsFoundTheSpareKeysVanish) {
    Begin();
    Open(3);
    Open(0);
    // Still clickable means that the tap after the find did not open it.
    EXPECT_TRUE(chests[0]->isClickble);
    EXPECT_EQ(level.keys[0]->GetObject().LocalScale().x, 1);
    EXPECT_NEAR(level.keys[2]->GetObject().LocalScale().x, 0, 0.001f);
}

}  // namespace
}  // namespace playtest
