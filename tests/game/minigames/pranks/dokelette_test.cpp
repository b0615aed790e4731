/*
 * Checks the Dokelette level through timed presses: which holds fill the bar, when the partner
 * looks, how a win or a loss ends and which room a stored count selects. The fixture binds its
 * references from the running game, so the game has to stay its first data member. The first press
 * only starts play, so tests that need a counted hold spend a tap beforehand. The last two tests
 * build their own playthrough, because one varies the stored count and the other watches frames
 * from the start.
 */
#include "game/minigames/pranks/dokelette/animator_controller.h"
#include "game/minigames/pranks/dokelette/random_spawner.h"
#include "game/minigames/pranks/dokelette/touch_controller.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::Dokelette;

class Dokelette : public testing::Test {
protected:
    void Hold(float seconds) { game.Drag(game.ScreenCentre(), game.ScreenCentre(), seconds); }
    void AwaitEnding() {
        game.SecondsUntil([&] { return level.levelState() == LevelStates::WaitForNext; });
    }

    Playthrough game{"Dokelette", {.stored = {{"DecoletteCount", 1}}}};
    LevelController& level = game.Find<LevelController>();
    TouchController& touch = game.Find<TouchController>();
    Image& bar = *touch.progreesBar;
};

TEST_F(Dokelette, OnlyALaterPressHeldPastItsGraceCountsAndEarnsALine) {
    Hold(2.5f);
    EXPECT_EQ(game.State(), GameState::GamePlay);
    // Long enough to register as a press but still within the grace, so the bar must stay at 0.
    Hold(0.45f);
    game.Wait(1);
    EXPECT_EQ(bar.FillAmount(), 0);
    EXPECT_NEAR(touch.baloon->LocalScale().x, 0, 1e-4f);

    Hold(1.5f);
    EXPECT_NEAR(bar.FillAmount(), touch.howMuch, 0.005f);
    game.Wait(1.1f);
    EXPECT_NEAR(touch.baloon->LocalScale().x, TouchController::kOpenBalloonScale, 1e-4f);
}

TEST_F(Dokelette, ThePartnerLooksForTheEndOfEachCycle) {
    game.Press(game.ScreenCentre());
    game.SecondsUntil([&] { return !level.isLooking(); });
    EXPECT_NEAR(game.SecondsUntil([&] { return level.isLooking(); }), 6, kTwoFrames);
    EXPECT_NEAR(game.SecondsUntil([&] { return !level.isLooking(); }), 2.5f, kTwoFrames);
}

TEST_F(Dokelette, AWinIsCountedOnceAndReportedFourSecondsLater) {
    game.Tap(game.ScreenCentre());
    // Puts the bar just short of the win, so the hold that follows ends the level soon.
    bar.SetFillAmount(0.72f);
    game.Press(game.ScreenCentre());
    AwaitEnding();
    EXPECT_NEAR(game.SecondsUntil(GameState::Complete), 4, kTwoFrames);
    EXPECT_EQ(game.Stored("DecoletteCount"), 2);
}

TEST_F(Dokelette, WinningAsSheLooksUpLoses) {
    game.Tap(game.ScreenCentre());
    game.Wait(5);
    game.Press(game.ScreenCentre());
    game.SecondsUntil([&] { return level.isLooking(); });
    bar.SetFillAmount(0.74f);
    AwaitEnding();
    game.Wait(1.1f);
    EXPECT_EQ(bar.FillAmount(), 1);
    EXPECT_TRUE(game.Find<AnimatorController>().gun->IsActive());
    // With the 1.1 seconds already waited this makes 4, the same delay as after a win.
    EXPECT_NEAR(game.SecondsUntil(GameState::Fail), 2.9f, kTwoFrames);
    EXPECT_EQ(game.Stored("DecoletteCount"), 1);
}

TEST(DokeletteStart, ShowsARoomWhateverIsStored) {
    // Only a stored 1 selects room 1. Other values, such as 7, select room 0 and are written back
    // as 0.
    for (const auto& [stored, room] : {std::pair{0, 0}, {1, 1}, {2, 0}, {7, 0}}) {
        Playthrough game("Dokelette", {.stored = {{"DecoletteCount", stored}}});
        EXPECT_TRUE(LevelController::instance->areas[room]->IsActive()) << stored;
        EXPECT_FALSE(LevelController::instance->areas[1 - room]->IsActive()) << stored;
        EXPECT_EQ(game.Stored("DecoletteCount"), room);
    }
}

TEST(DokeletteStart, TheMansFaceIsKnownFromTheFirstFrameOfPlay) {
    // Frames already run inside the Playthrough constructor, so the counter and the hook must
    // exist before it, and the hook reads the state through a static call.
    int framesWithoutAFace = 0;
    const auto watch = [&](const std::function<void()>& runFrame) {
        runFrame();
        const auto* acting = Scenes::FindFirst<AnimatorController>();
        if (acting && Playthrough::State() == GameState::Ready && !acting->manMeshface) ++framesWithoutAFace;
    };
    Playthrough game("Dokelette", {.aroundFrame = watch});
    EXPECT_EQ(framesWithoutAFace, 0);
    EXPECT_EQ(game.Find<AnimatorController>().manMeshface, RandomSpawner::instance->activeMan());
}

}  // namespace
}  // namespace playtest
