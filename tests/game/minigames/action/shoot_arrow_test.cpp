/*
 * Aims, shoots and reloads in the archery level, reading hits from the archer's isWin. Aiming
 * leaves the finger down and the release looses the arrow, so a test can look at the aim in
 * between. The fixture starts from a stored count of 7, which the fifth hit raises to 8. Tests
 * that vary the delay or the frame rate open a level of their own for each value. Couples are
 * reached through CoupleSpawner::instance, so a lookup belongs to the level open at that moment.
 */
#include "game/minigames/action/shootarrow/shoot_arrow.h"

#include "engine/ik/full_body_ik.h"
#include "engine/platform/screen.h"
#include "game/minigames/action/shootarrow/couple_spawner.h"
#include "game/minigames/action/shootarrow/level_controller.h"
#include "game/minigames/action/shootarrow/random_opener.h"
#include "tests/game/game_test.h"
#include "tests/players/action/shoot_arrow_player.h"

namespace playtest {
namespace {

using namespace MiniGames::ShootArrow;

class ShootArrowLevel : public testing::Test {
protected:
    // The tests use child 0 as the man and child 2 as the woman.
    static Object& InCouple(int couple, int child) {
        return CoupleSpawner::instance->couples[couple]->Child(child);
    }
    void ShootAt(const Vec3& point) {
        AimAt(game, point);
        game.Release();
    }

    Playthrough game{"ShootArrow", {.stored = {{"howMuchBow", 7}}}};
    ShootArrow& archer = game.Find<ShootArrow>();
};

TEST_F(ShootArrowLevel, TheAimStopsAtItsLimits) {
    struct Case {
        Vec2 from;
        Vec2 angles;
    };
    // Angles are read in the range 0 to 360, so 345 stands for -15: the two cases reach 34 and 18
    // degrees one way and -15 the other.
    for (const Case& one : {Case{{0.1f, 0.15f}, {34, 18}}, {{0.9f, 0.85f}, {345, 345}}}) {
        for (int stroke = 0; stroke < 3; ++stroke)
            game.Drag(game.ScreenPoint(one.from.x, one.from.y),
                      game.ScreenPoint(1 - one.from.x, 1 - one.from.y));
        game.Wait(3);
        // One more stroke the same way, after a rest, must leave the angles where they were.
        game.Drag(game.ScreenPoint(one.from.x, one.from.y), game.ScreenPoint(1 - one.from.x, 1 - one.from.y));
        EXPECT_TRUE(IsNear(archer.follow->EulerAngles(), Vec3(one.angles, 0), 0.05f));
    }
}

TEST_F(ShootArrowLevel, OnlyAManIsAShotAndItMakesTheCoupleLetGo) {
    game.Wait(2);
    Object& man = InCouple(0, 0);
    Object& woman = InCouple(0, 2);
    game.Tap(game.ScreenCentre());
    ShootAt(woman.Position() + kUp);
    EXPECT_EQ(archer.isWin, 0);

    AimAt(game, man.Position());
    // Checked before the release, as the sprite answers to the aim and not to the shot.
    EXPECT_EQ(archer.target->sprite, archer.targetTexts[1]);
    game.Release();
    EXPECT_NEAR(game.SecondsUntil([&] { return man.name == "win"; }), 0.5f, 2 * kTwoFrames);
    // By the time the bow can be pulled again, the woman's right hand has let go and both blend
    // shapes stand at 100.
    game.SecondsUntil([&] { return archer.IsPullable(); });
    EXPECT_EQ(woman.Get<FullBodyIk>().rightHand.positionWeight, 0);
    EXPECT_EQ(woman.Get<RandomOpener>().active->GetBlendShapeWeight(ShootArrow::kSmittenShape), 100);
    EXPECT_EQ(archer.bow->GetBlendShapeWeight(ShootArrow::kDrawShape), 100);
}

TEST(ShootArrowMashing, NeverCountsOneManTwice) {
    // Some of these shots are taken before the first draw has ended.
    for (const float delay : {0.0f, 0.3f, 0.6f, 2.0f}) {
        Playthrough game("ShootArrow");
        ShootArrow& archer = game.Find<ShootArrow>();
        // Turns the view straight to the first man, so that a tap with no stroke is a shot at him.
        archer.follow->LookAt(CoupleSpawner::instance->couples[0]->Child(0).Position());
        game.Wait(delay);
        for (const float until = game.Now() + 4; game.Now() < until;) game.Tap(game.ScreenCentre());
        EXPECT_EQ(archer.isWin, 1) << delay;
    }
}

TEST(ShootArrowReload, TakesAsLongAfterAShotDuringTheFirstDraw) {
    for (const float delay : {0.0f, 0.4f, 2.0f}) {
        Playthrough game("ShootArrow");
        const ShootArrow& archer = game.Find<ShootArrow>();
        archer.follow->LookAt(CoupleSpawner::instance->couples[0]->Child(0).Position());
        game.Wait(delay);
        game.Tap(game.ScreenCentre());
        // Waiting for the bow to become unpullable comes first; otherwise the state before the
        // shot would pass for a reload of no time.
        game.SecondsUntil([&] { return !archer.IsPullable(); });
        EXPECT_NEAR(game.SecondsUntil([&] { return archer.IsPullable(); }), 2.25f, 0.1f) << delay;
    }
}

TEST(ShootArrowAim, OneQuickStrokeReachesAnyManAndForgivesAShakyHand) {
    constexpr float kShakePixels = 12;
    for (const int framesPerSecond : {30, 60}) {
        Playthrough game("ShootArrow", {.stored = {{"howMuchBow", 2}}, .framesPerSecond = framesPerSecond});
        const ShootArrow& archer = game.Find<ShootArrow>();
        for (const Ref<Object>& couple : CoupleSpawner::instance->couples) {
            game.Wait(2.5f);
            const Object& man = couple->Child(0);
            const Vec2 stroke = StrokeTo(man.Position());
            EXPECT_LT(glm::length(stroke), Screen::Size().x * 0.6f);
            const int hits = archer.isWin;
            game.Press(game.ScreenCentre() - stroke / 2.0f);
            // The shake is added to both axes and changes sign with the hits: -12 pixels for the
            // first man, +12 for the second.
            game.SweepTo(game.ScreenCentre() + stroke / 2.0f + (hits % 2 ? kShakePixels : -kShakePixels),
                         0.2f);
            game.Release();
            EXPECT_EQ(archer.isWin, hits + 1) << framesPerSecond;
        }
    }
}

TEST_F(ShootArrowLevel, TheLastOfFiveHitsIsCountedAtOnceAndWinsTwoSecondsLater) {
    for (int couple = 0; couple < 5; ++couple) {
        game.Wait(2.5f);
        // Read before each shot, so four hits must leave the count at 7; only the fifth may change
        // it.
        EXPECT_EQ(game.Stored("howMuchBow"), 7);
        ShootAt(InCouple(couple, 0).Position());
    }
    EXPECT_EQ(game.Stored("howMuchBow"), 8);
    EXPECT_NEAR(game.SecondsUntil(GameState::Complete), 2, kTwoFrames);
}

}  // namespace
}  // namespace playtest
