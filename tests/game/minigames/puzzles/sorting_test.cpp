/*
 * Drags items onto the areas of the sorting prototype and checks where they come to rest, then
 * asks the object pool for more than it holds. Items wait under itemParent and move up to its
 * parent once sorted, so an empty itemParent means that all are sorted.
 */
#include "engine/physics/rigidbody.h"
#include "game/minigames/puzzles/sorting/level_controller.h"
#include "game/minigames/puzzles/sorting/object_pooler.h"
#include "game/minigames/puzzles/sorting/object_spawn.h"
#include "game/minigames/puzzles/sorting/sort_area_collider.h"
#include "tests/game/game_test.h"
#include "tests/players/puzzles/sorting_player.h"

namespace playtest {
namespace {

using namespace MiniGames::Sorting;

class SortingPrototype : public testing::Test {
protected:
    SortingPrototype() { game.Wait(1); }

    Playthrough game{"Sorting"};
    ObjectSpawn& spawn = game.Find<ObjectSpawn>();
};

TEST_F(SortingPrototype, AnItemGoesBackFromAnotherAreaAndSettlesOnItsOwn) {
    const Object& item = *spawn.itemParent->FindChild("Stiletto");
    const Vec3 start = item.Position();
    CarryToArea(game, item, "Lipstick");
    game.Wait(1);
    EXPECT_TRUE(IsNear(item.Position(), start, 0.5f));
    // An item sent back must forget the area it was dropped on, so that the next carry starts
    // afresh.
    EXPECT_FALSE(item.Get<SortAreaCollider>().sortArea);

    CarryToArea(game, item, "Stiletto");
    // A hasty second drag must not take it along, nor settle it twice.
    game.Drag(game.ScreenCentre(), game.ScreenPoint(1, 1), 0.1f);
    game.Wait(1);
    EXPECT_TRUE(IsNear(item.Position(), spawn.locationParent->FindChild("Stiletto")->Position(), 0.8f));
    EXPECT_EQ(item.Parent(), spawn.itemParent->Parent());
    // The body is back under physics and may still shift a little, hence the wide margin on its
    // place.
    EXPECT_FALSE(item.Get<Rigidbody>().isKinematic);
}

TEST_F(SortingPrototype, NothingIsReportedWhenAllIsSorted) {
    Player::Of("Sorting").RouteTo("try").play(game);
    game.Wait(3);
    EXPECT_EQ(spawn.itemParent->ChildCount(), 0);
    EXPECT_EQ(game.State(), GameState::Ready);
    EXPECT_EQ(LevelController::instance().State(), LevelState::Ready);
}

TEST_F(SortingPrototype, AnEmptyPoolGrowsOnlyIfItMay) {
    ObjectPooler& pool = *ObjectPooler::SharedInstance;
    EXPECT_EQ(pool.GetPooledObject("SortItem"), nullptr);
    // The entry for SortItem is the last one, so this switch is the one that the next request
    // reads.
    pool.itemsToPool.back().shouldExpand = true;
    const Object* grown = pool.GetPooledObject("SortItem");
    ASSERT_NE(grown, nullptr);
    EXPECT_FALSE(grown->IsActive());
    // A grown object is inactive and is handed out again until someone activates it, so a caller
    // has to do that to claim it.
    EXPECT_EQ(pool.GetPooledObject("SortItem"), grown);
}

}  // namespace
}  // namespace playtest
