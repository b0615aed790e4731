/*
 * Swipes men out of a queue and checks which strokes count, where the men end up and how the level
 * finishes. The level's isWin serves as the number of counted swipes. A counted swipe is followed
 * by a rest of about two seconds in which others are ignored, so the tests space their flicks by
 * time or by the controller's check flag.
 */
#include "game/minigames/action/swaphumans/level_controller.h"
#include "game/minigames/action/swaphumans/man_controller.h"
#include "game/minigames/action/swaphumans/swap_controller.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::SwapHumans;

constexpr float kLeft = -1;
constexpr float kRight = 1;

// The stored count brings up the second variant, whose queue is three men long.
class SwapHumans : public testing::Test {
protected:
    // The sign of side gives the direction; the finger covers a fifth of the width in one move
    // with no duration.
    void Flick(float side) {
        game.Press(game.ScreenCentre());
        game.MoveTo(game.ScreenPoint(0.5f + side * 0.2f, 0.5f));
        game.Release();
    }

    void Begin() {
        game.Tap(game.ScreenCentre());
        game.Wait(0.2f);
    }

    Playthrough game{"SwapHumans", {.stored = {{"ReturnManSwap", 7}}}};
    // A reference, so it follows the level's count through the test.
    const int& swipes = LevelController::instance->isWin;
    ManController& queue = *ManController::instance;
    SwapController& controller = *SwapController::instance;
};

TEST_F(SwapHumans, OnlyAQuickSwipeInPlayAndAfterTheRestCounts) {
    Flick(kLeft);
    EXPECT_EQ(game.State(), GameState::GamePlay);
    game.Drag(game.ScreenPoint(0.1f, 0.5f), game.ScreenPoint(0.9f, 0.5f), 0.4f);
    EXPECT_EQ(swipes, 0);

    Flick(kLeft);
    game.Wait(1.8f);
    Flick(kRight);
    EXPECT_EQ(swipes, 1);
    // The flick at 1.8 seconds was ignored and this one at 2.0 counts, so an ignored flick does
    // not begin the rest anew.
    game.Wait(0.2f);
    Flick(kRight);
    EXPECT_EQ(swipes, 2);
}

TEST(SwapHumansSwipe, AnOrdinaryStrokeCountsEvenAsTheFirstTouchAndASlowOneIsToldSo) {
    struct Stroke {
        float screenWidths;
        float seconds;
        bool counts;
    };
    for (const int framesPerSecond : {30, 60}) {
        // The first three strokes move at 1.4 to 1.5 screen widths a second, the last at 0.5.
        for (const Stroke& stroke :
             {Stroke{0.3f, 0.2f, true}, {-0.45f, 0.3f, true}, {0.7f, 0.5f, true}, {-0.3f, 0.6f, false}}) {
            SCOPED_TRACE(testing::Message() << stroke.screenWidths << " at " << framesPerSecond);
            Playthrough game("SwapHumans", {.framesPerSecond = framesPerSecond});
            // The stroke is centred: -0.45 runs from 0.725 to 0.275 of the width, with a slight
            // slope.
            game.Press(game.ScreenPoint(0.5f - stroke.screenWidths / 2, 0.6f));
            game.SweepTo(game.ScreenPoint(0.5f + stroke.screenWidths / 2, 0.55f), stroke.seconds);
            game.Release();
            game.Wait(0.3f);
            EXPECT_EQ(LevelController::instance->isWin, stroke.counts ? 1 : 0);
            EXPECT_EQ(game.Shows("Faster!"), !stroke.counts);
        }
    }
}

TEST_F(SwapHumans, EachManLeavesByHisSideAndTheNextTakesHisPlace) {
    ASSERT_EQ(queue.mans.size(), 3u);
    const Quat straight = controller.camera->Rotation();
    const auto placeOf = [this](int man) { return queue.mans[man]->GetObject().Position(); };
    Begin();
    // Taken before the first man leaves, since the third must end up here.
    const Vec3 front = placeOf(0);
    Flick(kLeft);
    game.SecondsUntil([this] { return controller.check; });
    Flick(kRight);
    game.Wait(2.3f);

    EXPECT_LT(placeOf(0).x, -1);
    EXPECT_GT(placeOf(1).x, 1);
    EXPECT_TRUE(IsNear(placeOf(2), front, 0.02f));
    EXPECT_EQ(controller.manChoose.Get(), queue.mans[2].Get());
    EXPECT_LT(AngleBetween(controller.camera->Rotation(), straight), 0.2f);
}

TEST_F(SwapHumans, TheLastSwipeWinsOnceWhateverFollowsIt) {
    Begin();
    for (int man = 0; man < 3; ++man) {
        Flick(kRight);
        game.Wait(2.1f);
    }
    Flick(kLeft);
    EXPECT_EQ(swipes, 3);
    // The winning flick was already about 2.1 seconds ago, so the result comes some 2.35 seconds
    // after it, and the extra flick neither delays nor repeats it.
    EXPECT_NEAR(game.SecondsUntil(GameState::Complete), 0.25f, kTwoFrames);
    EXPECT_EQ(game.Stored("ReturnManSwap"), 8);
}

}  // namespace
}  // namespace playtest
