/*
 * Plays the LegTouch level and checks which presses count, the rhythm of the wife's looks, the
 * advice on screen and both endings. The fixture stores a count of 3 before the scene starts and
 * then finds the controller, whose bar and characters the tests read directly. Since the first
 * press only starts play, the tests spend it on a tap or a hold before they expect progress. Level
 * states and game results are awaited separately, because the result comes seconds after the level
 * is decided.
 */
#include <algorithm>

#include "engine/animation/humanoid.h"
#include "engine/ui/queries.h"
#include "game/minigames/pranks/legtouch/bar.h"
#include "game/minigames/pranks/legtouch/characters.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::LegTouch;

class LegTouch : public testing::Test {
protected:
    float Fill() const { return level.bar->progressbar->FillAmount(); }
    float SecondsUntil(LevelState state) {
        return game.SecondsUntil([&] { return level.State() == state; });
    }

    Playthrough game{"LegTouch", {.stored = {{"LegTouchVipCounter", 3}}}};
    LevelController& level = game.Find<LevelController>();
    Visuals& wife = *level.characters->wife;
};

TEST_F(LegTouch, OnlyALaterPressHeldPastItsGraceCounts) {
    EXPECT_TRUE(level.envos[1]->IsActive());
    const Object& foot = level.characters->player->GetObject().Get<Humanoid>().GetBone(Bone::RightFoot);
    const Vec3 atRest = foot.Position();

    game.Press(game.ScreenCentre());
    game.Wait(1);
    EXPECT_EQ(game.State(), GameState::GamePlay);
    EXPECT_TRUE(IsNear(foot.Position(), atRest, 0.03f));
    // Together the three taps last 0.75 seconds. The bar must stay empty, so the grace has to
    // start afresh with each press instead of adding up.
    for (int tap = 0; tap < 3; ++tap) game.Drag(game.ScreenCentre(), game.ScreenCentre(), 0.25f);
    EXPECT_EQ(Fill(), 0);

    game.Press(game.ScreenCentre());
    game.Wait(1.3f);
    EXPECT_NEAR(Fill(), 0.1f, 0.003f);
    EXPECT_TRUE(IsNear(foot.Position(), level.characters->player->legTarget->Position(), 0.05f));
}

TEST_F(LegTouch, TheWifeWarnsASecondAheadAndLooksOnceInEachPass) {
    game.Tap(game.ScreenCentre());
    game.SecondsUntil([&] { return wife.dangerlevel->color != wife.greenc; });
    EXPECT_NEAR(game.SecondsUntil([&] { return wife.isLooking(); }), 1, kTwoFrames);
    EXPECT_NEAR(game.SecondsUntil([&] { return !wife.isLooking(); }), 2.2f, kTwoFrames);
    // With the 2.2 seconds of the look itself, one look starts 7.3 seconds after the one before.
    EXPECT_NEAR(game.SecondsUntil([&] { return wife.isLooking(); }), 5.1f, kTwoFrames);
}

TEST_F(LegTouch, ANewcomerIsAlwaysToldWhatToDo) {
    const auto expectToRead = [&](const std::string& advice) {
        const std::vector<std::string> texts = VisibleTexts();
        // The advice has to equal a whole visible text; being part of a longer one is not enough.
        EXPECT_NE(std::ranges::find(texts, advice), texts.end()) << advice;
    };
    game.Wait(1);
    expectToRead("Tap to start");
    game.Press(game.ScreenCentre());
    game.Wait(1);
    expectToRead("Lift, then hold again!");
    game.Release();
    game.Wait(0.1f);
    expectToRead("Hold to play footsie!");
    game.Press(game.ScreenCentre());
    game.SecondsUntil([&] { return wife.dangerlevel->color != wife.greenc; });
    game.Wait(0.1f);
    expectToRead("Let go! She's looking!");
}

TEST_F(LegTouch, ACatchCannotBeUndoneAndCountsNothing) {
    game.Tap(game.ScreenCentre());
    game.SecondsUntil([&] { return wife.isLooking(); });
    game.Press(game.ScreenCentre());
    game.Wait(0.35f);
    // Lifting the finger after 0.35 seconds of holding under her gaze comes too late: the loss
    // must still follow within 0.2 seconds.
    game.Release();
    EXPECT_LT(SecondsUntil(LevelState::Lose), 0.2f);
    EXPECT_NEAR(game.SecondsUntil(GameState::Fail), 4, kTwoFrames);
    EXPECT_EQ(game.Stored("LegTouchVipCounter"), 3);
}

TEST_F(LegTouch, AWinEndsInAKissAndIsCountedThreeSecondsLater) {
    Player::Of("LegTouch").RouteTo("win").play(game);
    game.Wait(2.5f);
    const auto lipsOf = [](const Visuals& person) {
        return person.GetObject().Get<Humanoid>().Lips().Position();
    };
    EXPECT_TRUE(IsNear(lipsOf(*level.characters->player), lipsOf(*level.characters->man), 0.1f));
    // The 2.5 seconds waited for the kiss and this 0.5 make the 3 after which the win is counted,
    // taking the stored 3 to 4.
    EXPECT_NEAR(game.SecondsUntil(GameState::Complete), 0.5f, kTwoFrames);
    EXPECT_EQ(game.Stored("LegTouchVipCounter"), 4);
}

}  // namespace
}  // namespace playtest
