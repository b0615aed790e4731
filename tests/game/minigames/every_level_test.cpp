/*
 * Puts each mini-game in the catalogue through the same checks, with the scene's name as the test
 * parameter. The name also finds the scripted player, whose routes say how to play and which
 * result to expect. Each run opens a new Playthrough, follows a route and compares the two
 * results, where an empty one means that the level has no ending. The runs differ in stored
 * values, frame rate, seed or what happens before the route is played.
 */
#include <limits>

#include "content/scenes/catalogue.h"
#include "engine/platform/preferences.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/text.h"
#include "tests/game/game_test.h"
#include "tests/playthrough/monkey.h"

// What holds for every mini-game, tried with its scripted player.
namespace playtest {
namespace {

class EveryLevel : public testing::TestWithParam<std::string> {
protected:
    void ExpectResultOf(const Route& route, PlayOptions options) const {
        Playthrough game(GetParam(), std::move(options));
        EXPECT_EQ(Follow(game, route), route.result) << route.goal;
        game.Wait(0.1f);
    }

    // Must precede best, which refers to the first of its routes; that list may not be empty.
    const Player& player = Player::Of(GetParam());
    const Route& best = player.routes.front();
};

TEST_P(EveryLevel, ReachesEachEndingInEachVariant) {
    const LevelTraits traits = content::FindMiniGameScene(GetParam())->traits;
    EXPECT_EQ(best.result, traits.hasEnding ? std::optional(GameState::Complete) : std::nullopt);
    if (traits.canFail) {
        EXPECT_EQ(player.RouteTo("fail").result, GameState::Fail);
    }
    // Rises across variants and routes alike, so no two runs of a level share a seed: two variants
    // with three routes use 1 to 6.
    std::uint64_t seed = 0;
    for (const StoredValues& variant : player.variants) {
        SCOPED_TRACE(testing::PrintToString(variant));
        for (const Route& route : player.routes) ExpectResultOf(route, {.stored = variant, .seed = ++seed});
    }
}

TEST_P(EveryLevel, PlaysAlikeAtLowAndHighFrameRates) {
    for (const int rate : {20, 144}) {
        SCOPED_TRACE(rate);
        for (const Route& route : player.routes) ExpectResultOf(route, {.framesPerSecond = rate});
    }
}

TEST_P(EveryLevel, IsPlayableWhateverItsCountersHold) {
    // Just the keys of the first variant matter, as their values are replaced: by a negative
    // number, by the largest int, which cannot be raised without overflowing, and by text where a
    // number is expected.
    for (const auto& counter : player.variants.front()) {
        const std::string& key = counter.first;
        SCOPED_TRACE(key);
        ExpectResultOf(best, {.stored = {{key, -1}}});
        ExpectResultOf(best, {.stored = {{key, std::numeric_limits<int>::max()}}});
        ExpectResultOf(best, {.prepare = [&key] { Preferences::SetString(key, "many"); }});
    }
}

TEST_P(EveryLevel, IsNotLeftStuckByRandomTouches) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        Playthrough game(GetParam(),
                         {.stored = player.variants[seed % player.variants.size()], .seed = seed});
        // The touches last 4, 8 and 12 seconds for the three seeds, and then the best route is
        // played in the same game.
        const auto meddleThenPlay = [&](Playthrough&) {
            Monkey(game, seed).ActFor(4.0f * static_cast<float>(seed));
            best.play(game);
        };
        // Only whether there is a result is compared, since random touches may have brought about
        // another ending.
        EXPECT_EQ(Follow(game, {"any", best.result, meddleThenPlay}).has_value(), best.result.has_value());
    }
}

// The texts of the level's own interface that can be seen on the screen.
std::vector<std::string> LevelTextsInSight(const std::string& level) {
    std::vector<std::string> texts;
    for (const PlacedGraphic& placed : VisibleScreenGraphics().graphics) {
        // The cast gives null for graphics that are not texts, and the scene's name keeps out the
        // texts of the offer itself.
        const auto* label = dynamic_cast<const Text*>(placed.graphic);
        if (label && !label->text.empty() && label->GetObject().GetScene().Name() == level)
            texts.push_back(label->text);
    }
    return texts;
}

TEST_P(EveryLevel, CanStandBehindAVipOfferIfItSaysSo) {
    if (!content::FindMiniGameScene(GetParam())->traits.waitsForReady) return;
    Playthrough game({{.id = "vip", .asset = {GetParam()}, .isVipScene = true}}, {});
    // Taps down the middle of the screen must neither start the level nor close the offer.
    for (const float height : {0.15f, 0.3f, 0.45f, 0.55f}) game.Tap(game.ScreenPoint(0.5f, height));
    game.Wait(20);
    ASSERT_EQ(game.State(), GameState::Vip);
    EXPECT_EQ(LevelTextsInSight(GetParam()), std::vector<std::string>{}) << "they read through the offer";
    game.TapButton("VipPlayButton");
    EXPECT_EQ(Follow(game, best), best.result);
}

std::vector<std::string> LevelNames() {
    std::vector<std::string> names;
    for (const content::MiniGameScene& scene : content::MiniGameScenes()) names.emplace_back(scene.name);
    return names;
}

// GoogleTest builds test names from these, so scene names must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::ValuesIn(LevelNames()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace playtest
