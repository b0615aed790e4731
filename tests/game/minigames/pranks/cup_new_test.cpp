/*
 * Plays the CupNew level by simulated touch and checks when drops are emitted, how the gaze target
 * moves and which state the game reports. The fixture starts a playthrough for each test and then
 * takes the controller from its static current pointer, so the game member has to be declared
 * before the level reference.
 */
#include "game/minigames/pranks/cupnew/characters.h"
#include "game/minigames/pranks/cupnew/fx_controller.h"
#include "game/minigames/pranks/cupnew/target_poser.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::CupNew;

class CupNew : public testing::Test {
protected:
    Playthrough game{"CupNew"};
    LevelController& level = *LevelController::current;
};

TEST_F(CupNew, DropsFallOnlyWhileAWholeReachIsHeld) {
    const ParticleSystem& drops = *FxController::current->waterDrop;
    const Goal& hand = level.characters->player->bipedIK->rightHand;
    game.Press(game.ScreenCentre());
    EXPECT_NEAR(game.SecondsUntil([&] { return drops.IsEmitting(); }), 0.5f, kTwoFrames);

    game.Release();
    game.Wait(0.2f);
    EXPECT_FALSE(drops.IsEmitting());
    // Read partway through the withdrawal, so the second press must raise the weight from here
    // instead of letting it sink on to 0.
    const float drawnBackTo = hand.positionWeight;
    game.Press(game.ScreenCentre());
    game.Wait(0.3f);
    EXPECT_GT(hand.positionWeight, drawnBackTo);

    game.Release();
    game.Wait(1);
    EXPECT_FALSE(drops.IsEmitting());
    EXPECT_EQ(hand.positionWeight, 0);
}

TEST_F(CupNew, TheWifesGazeComesAndGoesAndNothingEndsTheLevel) {
    const TargetPoser& gaze = *level.targetPoser;
    game.Press(game.ScreenCentre());
    // Two passes show that the red and green phases repeat while the press is held throughout.
    for (int pass = 0; pass < 2; ++pass) {
        game.SecondsUntil([&] { return gaze.lookAreaImg->color == gaze.redC; });
        EXPECT_TRUE(IsNear(gaze.wifeLookAtTarget->Position(), gaze.lookPhonePos->Position(), 0.01f));
        game.SecondsUntil([&] { return gaze.lookAreaImg->color == gaze.greenC; });
        EXPECT_TRUE(IsNear(gaze.wifeLookAtTarget->Position(), gaze.manPos->Position(), 0.01f));
    }
    EXPECT_EQ(game.State(), GameState::GamePlay);

    level.UpdateLevelState(LevelState::Win);
    EXPECT_EQ(game.State(), GameState::Complete);
}

}  // namespace
}  // namespace playtest
