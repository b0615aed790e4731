/*
 * Plays the HandHold level with timed touches and checks the bar, the camera zoom, the bride's
 * looks, the endings and two stored counters. The fixture starts a playthrough, finds the
 * controller and reads the three people out of its characters, so those references depend on the
 * game member being built first. Begin spends the first press, which only starts play; later holds
 * can then fill the bar. A win or a catch changes the level state first, and the game's result
 * follows seconds later.
 */
#include "engine/animation/humanoid.h"
#include "game/minigames/pranks/handhold/characters.h"
#include "game/minigames/pranks/handhold/game_events.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::HandHold;

Vec3 PalmOf(const Visuals& person, Side side) {
    return person.animator->GetObject().Get<Humanoid>().Palm(side).Position();
}

class HandHold : public testing::Test {
protected:
    void Begin() {
        game.Tap(game.ScreenCentre());
        game.Wait(0.5f);
    }
    float Fill() const { return cast.bar->progressbar->FillAmount(); }
    // The first counter moves as soon as the level is won, the second only once a result is
    // reported, so a win passes through 1, 0 before it reaches 1, 1.
    void ExpectCounts(int wins, int results) const {
        EXPECT_EQ(game.Stored("HandHoldIndexCounter"), wins);
        EXPECT_EQ(game.Stored("HandHoldVipCounter"), results);
    }

    Playthrough game{"HandHold"};
    LevelController& level = game.Find<LevelController>();
    Characters& cast = *level.characters;
    Visuals& player = cast.playerVisual();
    Visuals& bride = cast.coupleLeftVisual();
    Visuals& groom = cast.coupleRightVisual();
};

TEST_F(HandHold, OnlyALaterPressHeldPastItsGateTakesHisHandFillsAndZooms) {
    game.Press(game.ScreenCentre());
    game.Wait(1);
    // The first press has been held for a second, yet the groom's left hand must still be in the
    // bride's.
    EXPECT_TRUE(IsNear(PalmOf(groom, Side::Left), PalmOf(bride, Side::Right), 0.06f));
    game.Release();
    game.Drag(game.ScreenCentre(), game.ScreenCentre(), 0.25f);
    EXPECT_EQ(Fill(), 0);

    game.Press(game.ScreenCentre());
    game.Wait(2.3f);
    EXPECT_NEAR(Fill(), 0.2f, 0.004f);
    // The resting field of view is 22, so the zoom has narrowed it by 1.38 by now; letting go has
    // to bring it back.
    EXPECT_NEAR(cast.vc->fieldOfView, 20.62f, 0.05f);
    EXPECT_TRUE(IsNear(PalmOf(groom, Side::Left), PalmOf(player, Side::Right), 0.06f));
    game.Release();
    game.Wait(1);
    EXPECT_NEAR(cast.vc->fieldOfView, 22, 0.05f);
}

TEST_F(HandHold, TheBrideWarnsAndLooksThreeTimesAndThenNoMore) {
    Begin();
    for (const char* line : {"We will marry <3", "I love you", "You are mine forever!"}) {
        game.SecondsUntil([&] { return bride.danger->IsPlaying(); });
        EXPECT_NEAR(game.SecondsUntil([&] { return bride.isLooking(); }), 2.5f, kTwoFrames);
        EXPECT_EQ(bride.baloontext->text, line);
        EXPECT_NEAR(game.SecondsUntil([&] { return !bride.isLooking(); }), 2.8f, kTwoFrames);
    }
    // With the three looks used up, a hold of 6 seconds must not be caught.
    game.Press(game.ScreenCentre());
    game.Wait(6);
    EXPECT_EQ(level.State(), LevelState::GamePlay);
}

TEST_F(HandHold, ACatchFailsTwoSecondsLater) {
    Begin();
    game.Press(game.ScreenCentre());
    game.SecondsUntil([&] { return bride.isLooking(); });
    // The look is seen at the end of one frame; the level needs another frame to turn it into a
    // loss.
    game.Step();
    EXPECT_EQ(level.State(), LevelState::Lose);
    EXPECT_NEAR(game.SecondsUntil(GameState::Fail), 2, kTwoFrames);
    ExpectCounts(0, 1);
}

TEST_F(HandHold, FillingTheBarAsSheLooksWinsAndHeCarriesThePlayerOff) {
    Begin();
    game.Press(game.ScreenCentre());
    game.Wait(0.5f);
    // One frame of holding from here crosses the mark. The bride is set to watch in that same
    // frame, so the test settles which outcome takes precedence: the win.
    cast.bar->progressbar->SetFillAmount(Bar::kMark - 0.001f);
    bride.look.Set(MiniGames::Look::Watching);
    game.Step();
    ASSERT_EQ(level.State(), LevelState::Win);
    ExpectCounts(1, 0);

    // Raises the event directly, so the carrying off starts now. It takes 6.1 seconds in all, 6
    // waited here and 0.1 measured below.
    GameEvents::current->TriggerEnter();
    game.Wait(6);
    EXPECT_TRUE(player.GetObject().IsWithin(*groom.jumpPos));
    EXPECT_TRUE(bride.animator->IsIn("RealFall"));
    EXPECT_NEAR(game.SecondsUntil(GameState::Complete), 0.1f, kTwoFrames);
    ExpectCounts(1, 1);
}

TEST_F(HandHold, TheEndOfTheTrackFailsAndHearsNoNewTouch) {
    Begin();
    game.SecondsUntil([&] { return player.animator->IsIn("sad"); });
    game.Press(game.ScreenCentre());
    game.Wait(1);
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(level.State(), LevelState::GamePlay);
    EXPECT_TRUE(cast.sitting.back()->IsIn("clap"));
    // The second already waited counts too, so the failure comes about 2 seconds after the player
    // turns sad.
    EXPECT_NEAR(game.SecondsUntil(GameState::Fail), 1, 2 * kTwoFrames);
    ExpectCounts(0, 1);
}

TEST(HandHoldScenery, TakesTurnsWithTheWeddingDress) {
    for (const int wins : {0, 1, 2}) {
        Playthrough game("HandHold", {.stored = {{"HandHoldIndexCounter", wins}}});
        const Characters& cast = game.Find<Characters>();
        // The counts 0 and 2 give the wedding scenery and 1 gives the other, which is the
        // alternation the test name speaks of.
        const bool isWedding = wins != 1;
        EXPECT_EQ(cast.envoriment[0]->IsActive(), isWedding);
        EXPECT_EQ(cast.envoriment[1]->IsActive(), !isWedding);
        EXPECT_EQ(cast.coupleLeftVisual().gelinlik->IsActive(), isWedding);
        EXPECT_EQ(cast.playerVisual().cloth2[0]->IsActive(), !isWedding);
    }
}

TEST_F(HandHold, AnInteractionTakesTheGroomsHandForTwelveSeconds) {
    Begin();
    groom.StartTouchingLeftHand(cast.inteRpOS->Add<InteractionObject>());
    EXPECT_FALSE(groom.fullBodyBiped->leftHand.target);
    game.Drag(game.ScreenCentre(), game.ScreenCentre(), 1);
    EXPECT_EQ(Fill(), 0);
    // The drag above used 1 of the 12 seconds, which leaves 11.
    EXPECT_NEAR(game.SecondsUntil([&] { return !groom.interactionGoing; }), 11, 0.15f);
    EXPECT_EQ(groom.fullBodyBiped->leftHand.target, bride.leftHandPos);
}

}  // namespace
}  // namespace playtest
