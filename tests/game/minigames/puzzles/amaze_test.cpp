/*
 * Swipes through the Amaze maze and checks which strokes start a run, how long runs take and when
 * the exit wins. The fixture's Run turns a string of letters into strokes, and the named routes
 * join up: one leads from the start to the middle, the others go on from the middle. A test
 * therefore has to bring the mover back to the middle before it takes a second route. The swipe
 * test builds its own playthroughs, since it varies the frame rate and needs a first touch.
 */
#include "game/minigames/puzzles/amaze/sellector_trigger.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::Amaze;

class Amaze : public testing::Test {
protected:
    // Swipes up, down, right or left for each of the letters u, d, r and l, and waits for each run.
    void Run(std::string_view ways) {
        for (const char way : ways) {
            // Each comparison counts as 1 or 0, so r gives x = 1, l gives x = -1 and the other
            // axis stays 0; u and d do the same for y.
            const Vec2 stroke{(way == 'r') - (way == 'l'), (way == 'u') - (way == 'd')};
            game.Drag(game.ScreenCentre(), game.ScreenCentre() + 150.0f * stroke, 0.1f);
            // An open way among the four flags means the mover stands still again, so the next
            // stroke is not lost in a run.
            game.SecondsUntil([&] { return play.Up || play.Down || play.Right || play.Left; });
        }
    }

    // From the start of the club's maze to its middle, and on from there.
    static constexpr std::string_view kToTheMiddle = "urulu";
    static constexpr std::string_view kToTheHusband = "rulurd";
    static constexpr std::string_view kToTheExit = "lurul";

    Playthrough game{"Amaze", {.stored = {{"AmazeIndexCounter", 3}}}};
    LevelController& level = game.Find<LevelController>();
    GamePlay& play = *level.gamePlay;
    const Object& mover = play.GetObject();
};

TEST_F(Amaze, OnlyASwiftSwipeDownAnOpenWayRunsAndEveryRunTakesAsLong) {
    const Vec3 start = mover.Position();
    Run("d");
    // Covers a long way but takes 0.5 seconds, which is too slow to count as a swipe.
    game.Drag(game.ScreenCentre(), game.ScreenPoint(0.5f, 0.3f), 0.5f);
    EXPECT_EQ(mover.Position(), start);

    for (const Vec2& stroke : {Vec2{0, 20}, Vec2{20, 0}}) {
        game.Press(game.ScreenCentre());
        game.MoveTo(game.ScreenCentre() + stroke);
        // The finger is still down here: the run starts from the movement, not from the release.
        EXPECT_NEAR(game.SecondsUntil([&] { return play.boxCollider->IsEnabled(); }), 0.5f, kTwoFrames);
        game.Release();
        game.Wait(0.05f);
    }
    // The run up covers 1.15 and the run right 2, yet both took 0.5 seconds, so the speed follows
    // from the length.
    EXPECT_TRUE(IsNear(mover.Position() - start, {2, 0, 1.15f}, 0.001f));
}

TEST(AmazeSwipe, AnOrdinarySlantedStrokeSteersEvenAsTheFirstTouchAndASlowOneIsToldSo) {
    struct Stroke {
        Vec2 pixels;
        float seconds;
        Vec2 run;
    };
    for (const int framesPerSecond : {30, 60}) {
        // The first three strokes move at about 310 pixels a second or more and steer along their
        // longer axis; the last makes only 125 and must be refused.
        for (const Stroke& stroke : {Stroke{{30, 120}, 0.3f, {0, 1}},
                                     {{90, 25}, 0.3f, {1, 0}},
                                     {{-300, 70}, 0.15f, {-1, 0}},
                                     {{0, 100}, 0.8f, {0, 0}}}) {
            SCOPED_TRACE(testing::Message() << stroke.pixels.x << " at " << framesPerSecond);
            Playthrough game("Amaze",
                             {.stored = {{"AmazeIndexCounter", 1}}, .framesPerSecond = framesPerSecond});
            const Object& mover = game.Find<GamePlay>().GetObject();
            const Vec3 start = mover.Position();
            game.Press(game.ScreenCentre() - stroke.pixels / 2.0f);
            game.SweepTo(game.ScreenCentre() + stroke.pixels / 2.0f, stroke.seconds);
            game.Release();
            game.Wait(0.5f);
            // Reduces the run to its direction: a move of 1.15 along z rounds to 1 and gives (0,
            // 1), while small drift rounds to 0.
            const Vec3 run = glm::sign(glm::round(mover.Position() - start));
            EXPECT_EQ(Vec2(run.x, run.z), stroke.run);
            EXPECT_EQ(game.Shows("Faster!"), stroke.run == Vec2{0});
        }
    }
}

TEST_F(Amaze, TheExitWinsOnlyWithTheHusbandAndIsCountedTwoSecondsLater) {
    Run(kToTheMiddle);
    Run(kToTheExit);
    EXPECT_TRUE(play.sellectorTrigger->isEnd);
    EXPECT_EQ(level.State(), LevelState::GamePlay);

    // The exit route lurul walked backwards, with each way reversed, which returns to the middle.
    // The route uldrdl below undoes the husband's in the same way.
    Run("rdldr");
    Run(kToTheHusband);
    ASSERT_TRUE(play.isGrabbed);
    Run("uldrdl");
    EXPECT_TRUE(play.sellectorTrigger->eno2->wife->animator->IsIn("react"));
    EXPECT_TRUE(IsNear(play.sellectorTrigger->husband2->Position(),
                       play.playerCharacters->husbandPos->Position(), 0.001f));

    Run(kToTheExit);
    ASSERT_EQ(level.State(), LevelState::Win);
    const float wonAt = game.Now();
    const Vec3 exit = mover.Position();
    Run("r");
    EXPECT_EQ(mover.Position(), exit);
    EXPECT_EQ(game.Stored("AmazeIndexCounter"), 3);
    game.SecondsUntil(GameState::Complete);
    // Measured from the win itself, because the refused swipe in between has taken some of the 2
    // seconds.
    EXPECT_NEAR(game.Now() - wonAt, 2, kTwoFrames);
    EXPECT_EQ(game.Stored("AmazeIndexCounter"), 4);
}

}  // namespace
}  // namespace playtest
