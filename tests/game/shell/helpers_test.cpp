/*
 * Checks the random list helpers by counting outcomes over many rounds, and the rolling prop by
 * comparing its pose with known values after set waits. The list tests need no scene, while the
 * prop test moves the engine fixture's clock on with Step and Wait.
 */
#include <gmock/gmock.h>

#include <map>

#include "game/shell/helpers/extensions.h"
#include "game/shell/helpers/roll_objects.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using Helpers = EngineTest;
using List = std::vector<int>;

TEST_F(Helpers, BothShufflesGiveEveryOrderAboutEquallyOften) {
    using Shuffler = void (*)(List&);
    for (const Shuffler shuffle : {+[](List& list) { Extensions::Shuffle(list); },
                                   +[](List& list) { Extensions::Shuffle(std::span(list)); }}) {
        std::map<List, int> counts;
        for (int round = 0; round < 12'000; ++round) {
            List list{1, 2, 3};
            shuffle(list);
            ++counts[list];
        }
        // Three distinct items have 3! = 6 orders, so 12,000 rounds give about 2,000 of each. An
        // order that never came up would be missing from the map and escape the loop below, hence
        // the check on the size.
        EXPECT_EQ(counts.size(), 6u);
        for (const auto& [order, count] : counts) EXPECT_NEAR(count, 2000, 150);

        List empty;
        shuffle(empty);
    }
}

TEST_F(Helpers, RandomPicksReachEveryItemAndRefuseAnEmptyList) {
    List list{1, 2, 3};
    List picked;
    for (int round = 0; round < 50; ++round) picked.push_back(Extensions::GetRandom(list));
    // One item stays unpicked through 50 rounds with a chance of (2/3)^50, about one in 600
    // million, so this does not fail by bad luck.
    EXPECT_THAT(picked, testing::IsSupersetOf(list));

    List removed;
    while (!list.empty()) removed.push_back(Extensions::RemoveRandom(list));
    EXPECT_THAT(removed, testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_THROW(Extensions::GetRandom(list), std::out_of_range);
    EXPECT_THROW(Extensions::RemoveRandom(list), std::out_of_range);
}

TEST_F(Helpers, ARollingPropBobsAndSpinsAboutItsOwnAxis) {
    Object& prop = scene.Create("Prop", {2, 0.5f, 0});
    prop.SetLocalEulerAngles({0, 0, 30});
    const Quat start = prop.Rotation();
    prop.Add<RollObjects>();
    Step();

    Wait(1);
    EXPECT_TRUE(IsNear(prop.Position(), {2, 0.1f, 0}));
    Wait(3);
    EXPECT_TRUE(IsNear(prop.Position(), {2, 0.5f, 0}));
    // Multiplying on the right turns the prop about its own tilted axis, not the world's up. The
    // 480 degrees are 120 a second over the 4 seconds waited.
    EXPECT_LT(AngleBetween(prop.Rotation(), start * AngleAxis(480, kUp)), 0.1f);
}

}  // namespace
