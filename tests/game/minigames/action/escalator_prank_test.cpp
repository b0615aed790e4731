/*
 * Plays the EscalatorPrank minigame from the first tap to its result and checks how a touch is
 * judged, what the bodies do and what is stored. A stored index selects the variant, and with it
 * whom the player ought to touch. Most tests go through RideAndTouch, which starts the ride and
 * taps again once a given reach flag is set, and then compare poses and waiting times with the
 * expected ending.
 */
#include "engine/animation/humanoid.h"
#include "game/minigames/action/escalatorprank/human_controller.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using MiniGames::EscalatorPrank::HumanController;
using MiniGames::EscalatorPrank::LevelController;
using MiniGames::EscalatorPrank::LevelState;

constexpr const char* kIndexKey = "EscalatorPrankIndexCounter";

// The flag comes by reference because the game changes it while the wait runs; a copy would keep
// its first value and the wait could not see the change. The hesitation delays the tap after the
// flag is set.
void RideAndTouch(Playthrough& game, const bool& isInReach, float hesitation = 0) {
    game.Tap(game.ScreenCentre());
    game.SecondsUntil([&] { return isInReach; });
    game.Wait(hesitation);
    game.Tap(game.ScreenCentre());
}

// Asks for both the rig at full weight and the lips within 0.1, since a full weight alone would
// not show that the two really meet.
bool AreKissing(const KissingRig& rig) {
    const auto lips = [](const KissingRig::Partner& partner) {
        return partner.body->GetObject().Get<Humanoid>().Lips().Position();
    };
    return rig.weight == 1 && glm::distance(lips(rig.partner1), lips(rig.partner2)) < 0.1f;
}

TEST(EscalatorPrank, EachTouchIsJudgedAfterItsOwnDelayHoweverLateItCame) {
    struct Case {
        int index;
        bool touchesMan;
        float secondsAfterFlirt;
        GameState result;
        int indexAfter;
    };
    // The man is the right choice at index 0 and the other partner at index 1. In these cases a
    // win leaves 0 stored, from 1 as well as from 0, and a failure leaves the index as it was.
    constexpr Case kCases[] = {{0, true, 2.5f, GameState::Complete, 0},
                               {1, false, 2.5f, GameState::Complete, 0},
                               {0, false, 1, GameState::Fail, 0},
                               {1, true, 4.5f, GameState::Fail, 1}};
    for (const Case& test : kCases) {
        // The distance from the start of the array is the number of the case. This needs the loop
        // to bind by reference, as a copy would not lie inside the array.
        SCOPED_TRACE(&test - kCases);
        Playthrough game("EscalatorPrank", {.stored = {{kIndexKey, test.index}}});
        const auto& humans = game.Find<HumanController>();
        EXPECT_EQ(humans.duvak->IsActive(), test.index == 0);
        // Touches a full second late on purpose: the delays below are counted from the flirt, so
        // the hesitation must not shift them.
        RideAndTouch(game, test.touchesMan ? humans.isTrigger : humans.isTriggerT, 1);

        const Animator& flirt = *humans.player->animator;
        game.SecondsUntil([&] { return flirt.IsIn("Banana") && flirt.NormalizedTime() >= 0.95f; });
        // Stops 0.2 s short of the result, so the poses are checked while the level is still
        // undecided. For 2.5 s it waits 2.3 s, and the line that measures the rest expects the
        // last 0.2 s, give or take four frames.
        game.Wait(test.secondsAfterFlirt - 0.2f);
        EXPECT_EQ(AreKissing(test.touchesMan ? *humans.kissingRig : *humans.kissingRigT),
                  test.result == GameState::Complete);
        EXPECT_EQ(humans.man->GetObject().Get<Humanoid>().isLimp, test.touchesMan && test.index == 1);
        EXPECT_NEAR(game.SecondsUntil(test.result), 0.2f, 2 * kTwoFrames);
        EXPECT_EQ(game.Stored(kIndexKey), test.indexAfter);
    }
}

TEST(EscalatorPrank, ATapWithNobodyInReachChangesNothingAndTheCoupleStepsOff) {
    // The tests otherwise store 0 or 1. A 7 must still give a valid variant, here 1.
    Playthrough game("EscalatorPrank", {.stored = {{kIndexKey, 7}}});
    const auto& humans = game.Find<HumanController>();
    EXPECT_EQ(humans.taget, 1);
    game.Tap(game.ScreenCentre());
    // The first tap starts the ride, and this one comes before anybody is in reach. It must not
    // use up the level, which is still in its Start state when the man is scared.
    game.Tap(game.ScreenCentre());
    game.SecondsUntil([&] { return humans.man->animator->IsIn("Scared"); });
    EXPECT_EQ(LevelController::current->State(), LevelState::Start);
    EXPECT_TRUE(IsNear(humans.woman->GetObject().Position(), humans.woman->getDownPos->Position(), 0.01f));
    EXPECT_LT(game.SecondsUntil(GameState::Fail), 3);
}

TEST(EscalatorPrank, TheRightManClearsTheRailAndTheWrongOneFalls) {
    for (const int index : {0, 1}) {
        Playthrough game("EscalatorPrank", {.stored = {{kIndexKey, index}}});
        const auto& humans = game.Find<HumanController>();
        const auto& man = humans.man->GetObject().Get<Humanoid>();
        const Object& hips = man.GetBone(Bone::Pelvis);
        RideAndTouch(game, humans.isTrigger);
        if (index == 0) {
            // Measures the height of the hips at the moment they cross x = 0. The wrong man is
            // instead given two seconds after going limp, so that he has come to lie low.
            game.SecondsUntil([&] { return hips.Position().x > 0; });
            EXPECT_GT(hips.LocalPosition().y, 1.4f);
        } else {
            game.SecondsUntil([&] { return man.isLimp; });
            game.Wait(2);
            EXPECT_LT(hips.LocalPosition().y, 0.4f);
        }
    }
}

TEST(EscalatorPrank, TheShortEndingSparesTheWrongManHisFall) {
    Playthrough game("EscalatorPrank");
    const auto& humans = game.Find<HumanController>();
    // Has to be cleared before the touch, which is what leads to the ending.
    LevelController::current->isCTR = false;
    RideAndTouch(game, humans.isTrigger);
    game.Wait(8);
    EXPECT_TRUE(humans.woman->animator->IsIn("Yell"));
    EXPECT_FALSE(humans.man->GetObject().Get<Humanoid>().isLimp);
}

TEST(EscalatorPrank, TheVipComesOnceAVideoIsLoadedAndAlwaysWins) {
    Playthrough game("EscalatorPrank");
    EXPECT_FALSE(game.Find<HumanController>().vipObj->IsActive());
    Player::Of("EscalatorPrank").RouteTo("vip").leadIn(game);
    game.Wait(1);

    // Looked up after the lead-in, so the test does not depend on the controller found before it.
    const auto& humans = game.Find<HumanController>();
    EXPECT_TRUE(game.Shows("TARGETS"));
    RideAndTouch(game, humans.isTriggerV, kReactionSeconds);
    game.TapButton("AdSkip");
    game.SecondsUntil([&] { return AreKissing(*humans.kissingRigV); });
    // Time must run at normal speed again after the video, or the delay measured next would be
    // off.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NEAR(game.SecondsUntil(GameState::Complete), 2.3f, 2 * kTwoFrames);
}

}  // namespace
}  // namespace playtest
