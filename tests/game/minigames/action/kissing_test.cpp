/*
 * Tests the Kissing minigame, where a tap has to stop a sliding marker in the winning zone. The
 * fixture starts a game and finds its controllers; Begin makes the opening press, and later taps
 * count as shots. The tests cover a miss with its pause, a hit up to the finished kiss, and the
 * kiss of the couple after a failed check.
 */
#include "engine/animation/humanoid.h"
#include "engine/ik/full_body_ik.h"
#include "game/minigames/action/kissing/kiss_control.h"
#include "game/minigames/action/kissing/level_controller.h"
#include "game/minigames/action/kissing/slider_controller.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::Kissing;

Vec3 LipsOf(const Object& person) {
    return person.Get<Humanoid>().Lips().Position();
}

class Kissing : public testing::Test {
protected:
    void Tap() { game.Tap(game.ScreenCentre()); }

    void Begin() {
        game.SecondsUntil([this] { return level.wait; });
        Tap();
    }

    // Members are initialized in this order, and the references below are found in the running
    // game, so the game has to come first.
    Playthrough game{"Kissing"};
    LevelController& level = game.Find<LevelController>();
    SliderController& shots = *level.sliderController;
};

TEST_F(Kissing, TheFirstPressIsNoShotAndAMissBlocksTheNextForASecond) {
    const Vec3 atRest = shots.heart->Position();
    Begin();
    EXPECT_EQ(game.State(), GameState::GamePlay);
    EXPECT_TRUE(shots.isTouched);

    // A marker just past -60 is outside the winning zone, so this tap misses. The next tap falls
    // inside the zone but within the blocked second, and the level must stay in Gameplay.
    game.SecondsUntil([this] { return shots.slider->LocalPosition().x > -60; });
    const float tapped = game.Now();
    Tap();
    game.SecondsUntil([this] { return shots.iswiN; });
    Tap();
    EXPECT_EQ(level.levelState(), LevelStates::Gameplay);
    game.SecondsUntil([this] { return shots.isTouched; });
    // isTouched turns true again when the next shot is allowed, one second after the miss. By then
    // the heart is back at rest and fully transparent.
    EXPECT_NEAR(game.Now() - tapped, 1, kTwoFrames);
    EXPECT_TRUE(IsNear(shots.heart->Position(), atRest, 0.001f));
    EXPECT_EQ(shots.heartRenderer->material.color.a, 0);
}

TEST_F(Kissing, AHitOnTheWayBackStopsTheMarkerAndBringsHimOver) {
    Begin();
    // Lets the marker travel first, so that the hit falls on its way back.
    game.Wait(3);
    game.Notice([this] { return shots.iswiN; });
    const float tapped = game.Now();
    Tap();
    const Vec3 stoppedAt = shots.slider->LocalPosition();
    game.Wait(1);
    // A tap after the hit must change nothing; the marker is compared with stoppedAt further down.
    Tap();
    const Object& picture = shots.heartRenderer->GetObject();
    // Checks each frame of the heart's flight, not just its end, and stops at the first one where
    // the heart comes within 45 pixels of his lips.
    while (game.Now() < tapped + 2.4f) {
        const Vec2 fromLips = game.ScreenPointOf(picture) - game.ScreenPointOf(LipsOf(*shots.male));
        ASSERT_GT(glm::length(fromLips), 45) << "the heart hides his face";
        game.Step();
    }
    EXPECT_TRUE(
        IsNear(shots.heart->Position(), shots.male->Get<Humanoid>().GetBone(Bone::Chest).Position(), 0.3f));

    // With the 2.4 s of the loop this reaches 5.3 s after the hit, about 0.2 s before the level
    // completes, so the kiss is checked while it is still on.
    game.Wait(2.9f);
    EXPECT_EQ(shots.slider->LocalPosition(), stoppedAt);
    EXPECT_EQ(shots.male->Get<FullBodyIk>().leftHand.positionWeight, 0);
    EXPECT_TRUE(IsNear(LipsOf(*shots.male), LipsOf(shots.woman->GetObject()), 0.1f));
    game.SecondsUntil(GameState::Complete);
    EXPECT_NEAR(game.Now() - tapped, 5.52f, 2 * kTwoFrames);
}

TEST_F(Kissing, AFailedCheckMakesTheCoupleKiss) {
    // The partner is found by position under the parent that both share, so reordering those
    // children would break this test.
    const Object& partner = shots.male->Parent()->Child(2);
    const float apart = glm::distance(LipsOf(*shots.male), LipsOf(partner));
    KissControl::instance->Check(false);
    game.Wait(1);
    EXPECT_LT(glm::distance(LipsOf(*shots.male), LipsOf(partner)), apart / 3);
}

}  // namespace
}  // namespace playtest
