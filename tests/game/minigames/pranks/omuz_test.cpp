/*
 * Plays the Omuz level: a tap while someone is in reach bumps them, and the person met decides
 * whether the level is lost or a choice is offered. The fixture starts with a stored count of 3
 * and holds references into the running level, so the game member must be built first. Begin
 * starts play, Bump waits for a reach flag and taps, and ExpectResultIn checks the delay, the
 * result and the stored count together. Some tests call button handlers directly to show that a
 * late or second choice changes nothing.
 */
#include "engine/animation/humanoid.h"
#include "game/minigames/pranks/omuz/behaviours.h"
#include "game/minigames/pranks/omuz/game_events.h"
#include "game/minigames/pranks/omuz/move.h"
#include "sdk/local/local_setup.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::Omuz;

class Omuz : public testing::Test {
protected:
    void Begin() {
        game.Wait(0.5f);
        game.Tap(game.ScreenCentre());
    }
    // The flag is taken by reference because the level changes it while frames run; a copy would
    // keep its first value and the wait would not see the change.
    void Bump(const bool& isInReach) {
        Begin();
        game.SecondsUntil([&] { return isInReach; });
        game.Tap(game.ScreenCentre());
    }
    void ExpectResultIn(float seconds, GameState result) {
        EXPECT_NEAR(game.SecondsUntil(game.HasResult), seconds, 0.15f);
        EXPECT_EQ(game.State(), result);
        // Only a completed level adds to the stored 3; a failed one leaves it alone.
        EXPECT_EQ(game.Stored("OmuzIndexCounter"), result == GameState::Complete ? 4 : 3);
    }

    Playthrough game{"Omuz", {.stored = {{"OmuzIndexCounter", 3}}}};
    LevelController& level = game.Find<LevelController>();
    Behaviours& street = *level.behaviours;
    Visuals& player = *level.spawner->player.playerVisual;
};

TEST_F(Omuz, ATapOutOfReachDoesNothingAndTheEndMarkLoses) {
    EXPECT_TRUE(level.spawner->envoriments[1]->IsActive());
    Begin();
    game.Tap(game.ScreenCentre());
    game.Wait(0.3f);
    EXPECT_EQ(level.State(), LevelState::GamePlay);
    EXPECT_EQ(player.bipedIK->spine.positionWeight, 0);
    // The expected time is the track left to the end mark divided by the cart's speed, so it holds
    // wherever the cart is now.
    ExpectResultIn((Move::kEndMark - level.move->dollyCart->position) / level.move->speed, GameState::Fail);
}

TEST_F(Omuz, AWrongBumpPutsTheShoulderInFloorsTheManAndLoses) {
    Bump(street.WrongClick);
    game.Wait(0.4f);
    // Gives the heading of a bone in degrees about the vertical: 0 for facing along z, 90 for
    // facing along x. The chest must be turned 15 degrees further than the pelvis, so a turn of
    // the whole body does not pass.
    const auto turnOf = [&](Bone bone) {
        const Vec3 ahead = player.animator->GetObject().Get<Humanoid>().GetBone(bone).Rotation() * kForward;
        return glm::degrees(std::atan2(ahead.x, ahead.z));
    };
    EXPECT_GT(turnOf(Bone::Chest), turnOf(Bone::Pelvis) + 15);
    game.Wait(0.6f);
    EXPECT_TRUE(level.spawner->couple[0].rightVisual->animator->IsIn("fall"));
    ExpectResultIn(3.5f, GameState::Fail);
}

TEST_F(Omuz, WithoutAChoiceSheGathersHerBooksAndTimeIsUp) {
    Bump(street.TargetClick);
    const Visuals& target = *street.MetCouple().rightVisual;
    game.Wait(2.9f);
    EXPECT_EQ(level.winButton->LocalScale().x, 0);
    for (const auto& book : target.holditem) EXPECT_LT(book->Position().y, 0.05f);
    game.Wait(7.7f);
    for (const auto& book : target.holItemPos) EXPECT_TRUE(book->IsActive());
    // Comes 10.6 seconds after the bump, when time is already up, so the win handler must not save
    // the level.
    street.WinButoon();
    ExpectResultIn(0.8f, GameState::Fail);
}

TEST_F(Omuz, HelpHandsThePhoneToTheBumpedPartnerWhoeverComesByAfterwards) {
    Bump(street.TargetClick);
    const Visuals& partner = *street.MetCouple().leftVisual;
    // Nine more encounters are raised after the bump. The partner was looked up before them, and
    // the phone must still go to him.
    for (int couple = 0; couple < 9; ++couple) GameEvents::current->WrongEnter();
    game.TapButton("HelpButton");
    // The help choice has been made, so this second one must be ignored.
    street.FailBututton();
    game.Wait(3);
    const Object& hisHand = partner.animator->GetObject().Get<Humanoid>().Palm(Side::Right);
    EXPECT_TRUE(IsNear(hisHand.Position(), player.phone->Position(), 0.2f));
    ExpectResultIn(1, GameState::Complete);
}

TEST_F(Omuz, LettingHerFailLoses) {
    Bump(street.TargetClick);
    game.TapButton("LetFailButton");
    ExpectResultIn(2.7f, GameState::Fail);
}

TEST_F(Omuz, ASkippedVideoWinsNothingAndSpendsTheChoice) {
    Bump(street.VipClick);
    EXPECT_EQ(level.State(), LevelState::Vip);
    game.TapButton("VipChoiceButton");
    game.TapButton("AdSkip");
    // The skipped video has used up the choice, so pressing help now must not win.
    game.TapButton("HelpButton");
    game.SecondsUntil(game.HasResult);
    EXPECT_EQ(game.State(), GameState::Fail);
}

TEST(OmuzOffline, OffersNoVipChoiceWithoutAVideo) {
    const auto failAds = [] {
        sdk::LocalSetup::Current()[sdk::ServiceId::Ads].mode = sdk::ServiceMode::Failing;
    };
    // Ads are set to fail in the prepare step, ahead of the level, so no video is available when
    // the choice comes up.
    Playthrough game("Omuz", {.prepare = failAds});
    Player::Of("Omuz").RouteTo("timeout").play(game);
    game.Wait(4);
    const LevelController& level = game.Find<LevelController>();
    EXPECT_TRUE(IsNear(level.winButton->LocalScale(), level.button, 0.001f));
    EXPECT_EQ(level.vipButton->LocalScale().x, 0);

    level.behaviours->VipButoon();
    EXPECT_NEAR(game.SecondsUntil(GameState::Complete), 4, 0.1f);
}

}  // namespace
}  // namespace playtest
