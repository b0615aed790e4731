#include "content/scenes/list_round.h"

#include "tests/game/game_test.h"

namespace playtest {
namespace {

TEST(ListRound, ALevelIsDressedAnewEachTimeTheListComesRound) {
    constexpr char kDressings[] = {'a', 'b'};
    // As many levels as dressings, so that the bare level counter would pick the same one every time.
    const std::vector<LevelAsset> levels{{.id = "first", .asset = {"EnterNumber"}},
                                         {.id = "second", .asset = {"BuyItems"}}};
    for (const auto& [counter, dressing] : {std::pair{0, 'a'}, {1, 'a'}, {2, 'b'}, {4, 'a'}}) {
        const Playthrough game(levels, {.stored = {{"LevelCounter", counter}}});
        EXPECT_EQ(content::ForThisRound(kDressings), dressing) << counter;
    }
}

}  // namespace
}  // namespace playtest
