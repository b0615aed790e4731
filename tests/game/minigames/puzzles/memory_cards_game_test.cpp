/*
 * Plays the memory game by taps on the screen and checks the cards' open flags, the way they lie,
 * the controller's slots and the stored count. The fixture shares one running game, while the last
 * test starts a new one for each stored count. Indexes are places in the deck, so tapping 0 and 2
 * makes a mismatch.
 */
#include "engine/platform/pointer.h"
#include "game/minigames/puzzles/memorycardsgame/card_controller.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::MemoryCardsGame;

// In a deck, cards 0 and 1 are a pair, as are 2 and 3, and so on.
class MemoryCardsGame : public testing::Test {
protected:
    Object& At(int index) const { return *table.decks.at(index); }
    bool IsOpen(int index) const { return At(index).Get<Card>().isOpen; }
    void Tap(int index) { game.Tap(game.ScreenPointOf(At(index))); }

    Playthrough game{"MemoryCardsGame"};
    CardController& table = game.Find<CardController>();
};

TEST_F(MemoryCardsGame, AMismatchTurnsBackAndNoThirdCardTurnsMeanwhile) {
    for (const int index : {0, 2, 4}) Tap(index);
    EXPECT_TRUE(IsOpen(0) && IsOpen(2));
    EXPECT_FALSE(IsOpen(4));
    game.Wait(1.4f);
    for (const int index : {0, 2, 4}) {
        EXPECT_FALSE(IsOpen(index));
        // A closed card faces kForward and an open one -kForward, so this also catches a card
        // whose flag was reset but which stopped part way round.
        EXPECT_TRUE(IsNear(At(index).Forward(), kForward, 0.001f));
    }
    EXPECT_EQ(table.pairedCardsNumber, 0);
}

TEST_F(MemoryCardsGame, ACardTappedWhileItTurnsBackComesToLieFlat) {
    Tap(0);
    Tap(2);
    // The slot empties when the mismatch is given up, so the next tap meets card 0 on its way
    // back.
    game.SecondsUntil([&] { return !table.twoOpenedCards[0]; });
    Tap(0);
    game.Wait(0.5f);
    EXPECT_TRUE(IsNear(At(0).Forward(), -kForward, 0.001f));
}

TEST_F(MemoryCardsGame, TapsInSuccessiveFramesDoNotPairACardWithItself) {
    for (int tap = 0; tap < 2; ++tap) {
        Pointer::Press(game.ScreenPointOf(At(0)));
        Pointer::Release();
        game.Step();
    }
    game.Wait(1);
    EXPECT_TRUE(IsOpen(0));
    EXPECT_EQ(table.pairedCardsNumber, 0);
}

TEST(MemoryCardsGameCounter, PicksTheDeckAndCountsTheWinAfterTheLastPair) {
    // Stored 2 still counts 2 after a win, so the count stops there. Stored 7 plays as 0 does,
    // with 12 cards and 1 afterwards.
    const struct {
        int stored;
        int cards;
        int afterWin;
    } kCases[] = {{0, 12, 1}, {1, 16, 2}, {2, 16, 2}, {7, 12, 1}};
    for (const auto& [stored, cards, afterWin] : kCases) {
        SCOPED_TRACE(stored);
        Playthrough game("MemoryCardsGame", {.stored = {{"CardCount", stored}}});
        const CardController& table = game.Find<CardController>();
        ASSERT_EQ(std::ssize(table.decks), cards);
        for (const Ref<Object>& card : table.decks) {
            // Deck order makes every two taps a pair. Each tap waits for the second slot to clear,
            // since a card tapped while two are open does not turn.
            game.SecondsUntil([&] { return !table.twoOpenedCards[1]; });
            game.Press(game.ScreenPointOf(*card));
            game.Release();
        }
        EXPECT_NEAR(game.SecondsUntil(GameState::Complete), 0.6f + 0.8f, kTwoFrames);
        EXPECT_EQ(game.Stored("CardCount"), afterWin);
    }
}

}  // namespace
}  // namespace playtest
