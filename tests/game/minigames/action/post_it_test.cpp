/*
 * Tests the PostIt minigame, in which a held press drives the cart, taps add boosts, and a release
 * on the trampoline makes the jump. The fixture starts the game and keeps its main controllers;
 * RunOntoTrampoline brings a test to the point where a jump is possible. From there the tests
 * follow the two endings, a note stuck in the air or a run off the edge, and one drives the power
 * slider directly.
 */
#include "engine/animation/humanoid.h"
#include "game/minigames/action/postit/animation_controller.h"
#include "game/minigames/action/postit/effects.h"
#include "game/minigames/action/postit/panels.h"
#include "game/minigames/action/postit/player_move_controller.h"
#include "game/minigames/action/postit/tap_timing_controller.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::PostIt;

class PostIt : public testing::Test {
protected:
    // Returns with the finger still down, because letting go is what triggers the jump. The caller
    // decides when to release.
    void RunOntoTrampoline() {
        game.Press(game.ScreenCentre());
        game.SecondsUntil([&] { return taps.canJump; });
    }
    float SecondsUntil(LevelState state) {
        return game.SecondsUntil([&] { return level.State() == state; });
    }

    Playthrough game{"PostIt"};
    LevelController& level = game.Find<LevelController>();
    TapTimingController& taps = game.Find<TapTimingController>();
    PlayerMoveController& move = game.Find<PlayerMoveController>();
};

TEST_F(PostIt, OnlyTheCartMovesHerAndItStopsOnARelease) {
    game.Press(game.ScreenCentre());
    game.Wait(1);
    EXPECT_EQ(game.State(), GameState::GamePlay);
    EXPECT_EQ(taps.cart->speed, 4);
    game.Release();
    game.Wait(3);
    EXPECT_EQ(taps.cart->speed, 0);
    EXPECT_EQ(level.State(), LevelState::Run);
    // Her position relative to her parent stays zero: the cart carries her, and she does not move
    // by herself.
    EXPECT_TRUE(IsNear(move.player->LocalPosition(), Vec3{0}, 0.001f));
}

TEST_F(PostIt, EachPassageOfTheMarkerGivesOneBoost) {
    game.Tap(game.ScreenCentre());
    // Waits for the marker to be out of the zone and then to enter it, so both taps fall at the
    // start of a new passage and not at the end of one under way.
    game.SecondsUntil([&] { return !taps.clickable; });
    game.SecondsUntil([&] { return taps.clickable; });
    const float before = AnimationController::current->blendValue;
    game.Tap(game.ScreenCentre());
    game.Tap(game.ScreenCentre());
    // Two taps in the same passage raise the blend once, by 0.666 and not 1.332.
    EXPECT_FLOAT_EQ(AnimationController::current->blendValue - before, 0.666f);
    EXPECT_TRUE(ParticleEffectController::current->speedFx->IsPlaying());
}

TEST_F(PostIt, ATapInTheAirSticksTheNoteAndWinsAfterTheLanding) {
    RunOntoTrampoline();
    game.Release();
    const float releasedAt = game.Now();
    // Comes right after the release, so it must be ignored. The next tap, 1.5 s later, is well
    // past the 0.3 s and counts.
    game.Tap(game.ScreenCentre());
    EXPECT_FALSE(move.win) << "the air tap opens only after 0.3 s";
    game.Wait(1.5f);
    game.Tap(game.ScreenCentre());
    SecondsUntil(LevelState::Win);
    EXPECT_NEAR(game.Now() - releasedAt, 3.5f, 2 * kTwoFrames);

    const AnimationController& animation = *AnimationController::current;
    EXPECT_NEAR(animation.post->Position().x, animation.postPos->Position().x, 0.001f);
    // The note stays up where it was stuck while she is back on the ground, which shows that it no
    // longer follows her.
    EXPECT_GT(animation.post->Position().y, 10);
    EXPECT_NEAR(move.player->Position().y, 0, 0.03f);
    EXPECT_NEAR(game.SecondsUntil(GameState::Complete), 3, kTwoFrames);
}

TEST_F(PostIt, RunningOffTheTrampolineEndsOnTheGround) {
    RunOntoTrampoline();
    // The press is never let go here, so she runs on. The limit leaves a player at least two
    // reaction times to release before the level is lost.
    EXPECT_GT(SecondsUntil(LevelState::Lose), 2 * kReactionSeconds);
    game.Release();
    game.Wait(1.5f);
    // A head below 0.8 means that she lies on the ground. This is checked 1.5 s after the loss,
    // with the result due half a second later.
    EXPECT_LT(move.player->Get<Humanoid>().GetBone(Bone::Head).Position().y, 0.8f);
    EXPECT_NEAR(game.SecondsUntil(GameState::Fail), 0.5f, 2 * kTwoFrames);
}

TEST_F(PostIt, APowerSliderThatIsPumpedFullJumpsAfterItsCountDown) {
    auto& countDown = game.Find<JumpPowerCountDown>();
    auto& slider = game.Find<JumpSliderBase>();
    // Starts the count-down by hand, without playing up to it. Five pumps of 0.35 s take 1.75 s,
    // and the jump is expected 0.75 s after them, about 2.5 s from the start.
    countDown.StartRoutine(countDown.JumpTriggerCountDown());
    for (int pump = 0; pump < 5; ++pump) {
        EXPECT_FALSE(countDown.CanJump);
        slider.SliderGoUp();
        game.Wait(0.35f);
    }
    EXPECT_NEAR(SecondsUntil(LevelState::Jumping), 0.75f, 0.1f);
    EXPECT_LT(slider.fillArea->FillAmount(), 0.9f);
}

}  // namespace
}  // namespace playtest
