/*
 * Tests the MoneyGun minigame: the choice of layout, the aim and spray of the gun, the number of
 * notes that wins a man, and the end of the level. Some tests play by touch and others call a
 * Person directly to count exactly. The level and the counts of men are reached through static
 * members, so the tests also check that a new game starts them afresh.
 */
#include "game/minigames/action/moneygun/gun_control.h"
#include "game/minigames/action/moneygun/money_level_controller.h"
#include "game/minigames/action/moneygun/person.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::MoneyGun;
using LevelState = MoneyLevelController::LevelState;

TEST(MoneyGun, EachLoadTakesTheNextLayout) {
    // There are three layouts, and the stored number wraps around: 2 shows layout 2 and stores 3,
    // then 3 shows layout 0 and stores 1.
    for (const auto& [stored, layout] : {std::pair{0, 0}, {2, 2}, {3, 0}}) {
        const Playthrough game("MoneyGun", {.stored = {{"MoneyGunLevel", stored}}});
        const Object& shown = *MoneyLevelController::instance->levelList[layout];
        EXPECT_EQ(shown.FindAllInChildren<Person>().size(), 3u);
        EXPECT_TRUE(shown.IsActive());
        EXPECT_EQ(game.Stored("MoneyGunLevel"), layout + 1);
    }
}

TEST(MoneyGun, TheGunFollowsTheFingerWithinItsLimitsAndSpraysWhileItIsDown) {
    Playthrough game("MoneyGun");
    const auto& gun = game.Find<GunControl>();
    game.Tap(game.ScreenCentre());
    game.Wait(0.4f);
    const auto aimAfter = [&](Vec2 from, Vec2 to) {
        game.Drag(game.ScreenPoint(from.x, from.y), game.ScreenPoint(to.x, to.y));
        const Vec3 angles = gun.GetObject().EulerAngles();
        // Leaves out the x angle, so the comparisons cover only the two angles that the finger
        // steers.
        return Vec3(0, angles.y, angles.z);
    };
    EXPECT_TRUE(IsNear(aimAfter({0, 0.9f}, {1, 0.2f}), {0, 290, 297}, 0.1f));
    // Starts from the 290 and 297 of the stroke before. Moving x by -0.4 turns y by 18 degrees to
    // 272, and moving y by 0.2 lowers z by 9 to 288, which is 45 degrees a screen both ways. At
    // that rate the next stroke would reach 227 and 256.5, but it stops at the limits of 245 and
    // 270.
    EXPECT_TRUE(IsNear(aimAfter({0.6f, 0.4f}, {0.2f, 0.6f}), {0, 272, 288}, 0.1f));
    EXPECT_TRUE(IsNear(aimAfter({1, 0.2f}, {0, 0.9f}), {0, 245, 270}, 0.1f));
    // Lifting the finger ends the emission at once, while the notes already in the air fly on.
    EXPECT_FALSE(gun.gunParticle->IsEmitting());
    EXPECT_GT(gun.gunParticle->ParticleCount(), 0);
}

TEST(MoneyGun, OneUnsteadyStrokeFromManToManWinsEveryLayout) {
    constexpr float kWobblePixels = 40;
    for (const int framesPerSecond : {30, 60}) {
        for (const int layout : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << layout << " at " << framesPerSecond);
            Playthrough game("MoneyGun",
                             {.stored = {{"MoneyGunLevel", layout}}, .framesPerSecond = framesPerSecond});
            const MoneyLevelController& level = *MoneyLevelController::instance;
            // The first press only brings up the request to press again. The second one is held
            // through the whole loop, so all the men are reached in one stroke.
            game.Press(game.ScreenCentre());
            game.Wait(0.5f);
            EXPECT_TRUE(game.Shows("press again"));
            game.Release();
            game.Press(game.ScreenCentre());
            float wobble = kWobblePixels;
            for (const Person* man : level.levelList[layout]->FindAllInChildren<Person>()) {
                const Vec3 toHim =
                    man->GetObject().Position() - game.Find<GunControl>().GetObject().Position();
                // Turns the man's bearing from the gun into a share of the screen's width. At 45
                // degrees a screen, a man 9 degrees to the right is 0.2 from the centre, so the
                // finger goes to 0.7.
                const float across =
                    glm::degrees(std::atan2(toHim.x, toHim.z)) / GunControl::kDegreesPerScreen;
                // Flips for each man: the first is missed by (-10, -40) pixels, the second by (10,
                // 40), so the aim never has to be exact.
                wobble = -wobble;
                game.SweepTo(game.ScreenPoint(0.5f + across, 0.5f) + Vec2(wobble / 4, wobble), 0.3f);
                EXPECT_LT(game.SecondsUntil([&] { return man->isComplete; }), 4);
            }
            EXPECT_EQ(level.State(), LevelState::Finish);
        }
    }
}

TEST(MoneyGun, The51stNoteWinsAManAndHeDoesNotCountInTheNextLevel) {
    {
        // The inner block ends this game before the next one starts, which is the moment when the
        // static counts have to be reset.
        Playthrough game("MoneyGun");
        auto& man = game.Find<Person>();
        for (int note = 0; note < 50; ++note) man.CatchNote();
        EXPECT_FALSE(man.isComplete);
        // The first of these is the 51st note. The other four must not win the same man again, so
        // the target falls from 3 to 2 and no further.
        for (int note = 0; note < 5; ++note) man.CatchNote();
        EXPECT_TRUE(man.womenAnim->GetBool("sad"));
        EXPECT_EQ(Person::targetPerson, 2);
    }
    const Playthrough next("MoneyGun");
    EXPECT_EQ(Person::targetPerson, 3);
    EXPECT_EQ(Person::completedPerson, 0);
}

TEST(MoneyGun, TheThirdManEndsTheSprayAndWinsFiveSecondsLater) {
    float finishedAt = 0;
    // Wraps each frame of the game and has to call runFrame itself, or the game would stand still.
    // The level may not exist yet in some frames, hence the null check, and a finishedAt of 0
    // means that the finish has not been seen.
    const auto noteTheFinish = [&](const std::function<void()>& runFrame) {
        runFrame();
        const auto& level = MoneyLevelController::instance;
        if (!level || level->State() != LevelState::Finish) return;
        if (finishedAt == 0) finishedAt = Playthrough::Now();
        EXPECT_FALSE(level->gunParticle->IsEmitting());
    };
    Playthrough game("MoneyGun", {.aroundFrame = noteTheFinish});
    Player::Of("MoneyGun").RouteTo("win").play(game);
    // Puts the finger down after the win, so the check in each frame shows that a press does not
    // bring the spray back.
    game.Press(game.ScreenCentre());
    game.SecondsUntil(GameState::Complete);
    EXPECT_NEAR(game.Now() - finishedAt, 5, kTwoFrames);
}

}  // namespace
}  // namespace playtest
