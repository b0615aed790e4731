/*
 * Picks things from a pile by touch and checks how the pile is made, how the boxes take a pair and
 * when the stored round moves on. The things lie under the chooser's firstParent, and a matched
 * pair leaves it, so its child count tells how much is left. A pick made while another thing flies
 * is not taken, so the tests wait on the chooser's busy flag between picks.
 */
#include "game/minigames/puzzles/shoesorting/choose_controller.h"
#include "game/minigames/puzzles/sorting/spawn_sorting.h"
#include "tests/game/game_test.h"
#include "tests/players/puzzles/shoe_sorting_player.h"

namespace playtest {
namespace {

using namespace MiniGames::ShoeSorting;

// The part of a delay that has passed by the time the finger is up again.
constexpr float kTapSeconds = 0.1f;

bool Any(const Object& /*thing*/) {
    return true;
}

TEST(ShoeSortingPile, IsMadeOfPairsOfTheRoundsWaresAndStaysInItsTray) {
    // Starting a round leaves a stored 1 or 2 alone, while 3 and 8 are put back to 0 and play that
    // round.
    const struct {
        int stored;
        const char* ware;
        int storedThen;
    } cases[] = {
        {0, "Stiletto", 0}, {1, "Stiletto", 1}, {2, "Atomiser", 2}, {3, "Stiletto", 0}, {8, "Stiletto", 0}};
    for (const auto& [stored, ware, storedThen] : cases) {
        SCOPED_TRACE(stored);
        Playthrough game("ShoeSorting", {.stored = {{"SpawnCount", stored}}, .seed = 1u + stored});
        game.Wait(1.5f);
        std::map<std::string, int> counts;
        for (const Object* thing : game.Find<ChooseController>().firstParent->Children()) {
            ++counts[thing->name];
            // The box is centred one unit up, so a thing may lie between heights 0 and 2 and less
            // than 2.6 to either side.
            EXPECT_TRUE(glm::all(glm::lessThan(glm::abs(thing->Position() - kUp), Vec3(2.6f, 1, 2.6f))));
        }
        EXPECT_EQ(game.Find<ChooseController>().firstParent->ChildCount(), 20);
        EXPECT_EQ(counts.size(), 8u);
        EXPECT_TRUE(counts.contains(ware));
        // Twenty things are ten pairs over eight names, so a name can hold more than one pair and
        // just evenness can be asked of it.
        for (const auto& [name, count] : counts) EXPECT_EQ(count % 2, 0) << name;
        EXPECT_EQ(game.Stored("SpawnCount"), storedThen);
    }
}

class ShoeSorting : public testing::Test {
protected:
    ShoeSorting() { game.Wait(2); }
    float SecondsBusy() {
        return game.SecondsUntil([&] { return !chooser.IsBusy(); });
    }

    // These three depend on their order: the chooser is looked up in the running game, and the
    // pile through the chooser.
    Playthrough game{"ShoeSorting", {.stored = {{"SpawnCount", 2}}}};
    ChooseController& chooser = game.Find<ChooseController>();
    const Object& pile = *chooser.firstParent;
};

TEST_F(ShoeSorting, TheFirstTouchPicksAndTwoThatDifferGoBack) {
    const Object& first = *TapInPile(game, Any);
    EXPECT_EQ(game.State(), GameState::GamePlay);
    // A thing in the pile carries the tag Target, so keeping it shows that this touch picked
    // nothing.
    EXPECT_EQ(TapInPile(game, Any)->tag, "Target") << "picked while the first was flying";
    SecondsBusy();
    EXPECT_TRUE(IsNear(first.Position(), chooser.boxes[0]->Position(), 0.001f));

    // The place is noted inside the filter, because the thing has already set off when TapInPile
    // returns.
    Vec3 lay{0};
    const Object& second = *TapInPile(game, [&](const Object& thing) {
        lay = thing.Position();
        return thing.name != first.name;
    });
    // Of the 0.5 seconds, 0.1 has passed when the finger is up, which leaves 0.4 to measure.
    EXPECT_NEAR(SecondsBusy(), 0.5f - kTapSeconds, kTwoFrames);
    EXPECT_TRUE(IsNear(second.Position(), lay, 0.05f));
    EXPECT_EQ(pile.ChildCount(), 20);
    EXPECT_EQ(first.tag, "Target");
}

TEST_F(ShoeSorting, APairIsCarriedOffAndTheBoxesComeBackEmpty) {
    const Vec3 boxesPlace = chooser.parent->Position();
    const Object& first = *TapInPile(game, Any);
    SecondsBusy();
    const Object* second = TapInPile(game, [&](const Object& thing) { return thing.name == first.name; });
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(SecondsBusy(), 0.8f - kTapSeconds, kTwoFrames);
    EXPECT_FALSE(first.IsActive() || second->IsActive());
    EXPECT_TRUE(IsNear(chooser.parent->Position(), boxesPlace, 0.001f));
    EXPECT_EQ(pile.ChildCount(), 18);
}

TEST_F(ShoeSorting, TheLastPairWinsAsSoonAsItIsOutOfView) {
    Player::Of("ShoeSorting").RouteTo("win").play(game);
    // The last pick alone does not move the round on: it is still 2 here and becomes 3 with
    // Complete.
    EXPECT_EQ(game.Stored("SpawnCount"), 2);
    EXPECT_NEAR(game.SecondsUntil(GameState::Complete), 0.6f - kTapSeconds, kTwoFrames);
    EXPECT_EQ(game.Stored("SpawnCount"), 3);
}

}  // namespace
}  // namespace playtest
