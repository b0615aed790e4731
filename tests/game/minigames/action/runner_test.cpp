/*
 * Opens the runner level with a stored count of 4 and reads the results from its movement,
 * collecting and win controllers. Contacts are staged by creating named trigger boxes at the
 * player's position, so a test need not wait for the track to bring them. Two tests let the run
 * reach its result, one by the scripted winning route and one with no staged pickups. The last
 * opens a fresh level for each stored count, since the count decides which track is there.
 */
#include "engine/animation/humanoid.h"
#include "engine/ik/kissing_rig.h"
#include "game/minigames/action/runner/change_outfit_controller.h"
#include "game/minigames/action/runner/collect_controller.h"
#include "game/minigames/action/runner/game_events.h"
#include "game/minigames/action/runner/level_controller.h"
#include "game/minigames/action/runner/player_movement.h"
#include "game/minigames/action/runner/win_controller.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::Runner;
using LevelStates = LevelController::LevelStates;

class Runner : public testing::Test {
protected:
    static float FillOf(const SpriteRenderer& sprite) {
        return sprite.material.GetFloat(SpriteRenderer::kFill);
    }

    // Starts the level and holds her at the starting line.
    void RunOnTheSpot() {
        // The tap comes first because it starts the run; the speed is then zeroed, so each later
        // Meet happens on the same spot.
        game.Tap(game.ScreenCentre());
        movement.follower->speed = 0;
    }

    // Puts something of that name where she stands.
    Object& Meet(const std::string& name, float secondsAfter = 0.4f) {
        Object& thing = movement.GetScene().Create(name, movement.player->Position());
        // Nothing but the name and a trigger collider marks the object, so the name alone decides
        // what the contact does. The wait lets the contact take effect before the caller checks
        // it.
        thing.Add<BoxCollider>().isTrigger = true;
        game.Wait(secondsAfter);
        return thing;
    }

    // Must stay the first member: members are initialised in the order of declaration, and the
    // references below are looked up in the level that this opens.
    Playthrough game{"Runner", {.stored = {{"RunnerCount", 4}}}};
    PlayerMovement& movement = game.Find<PlayerMovement>();
    CollectController& collect = game.Find<CollectController>();
    WinController& gate = game.Find<WinController>();
};

// Before the first touch, for a whole to and fro of the hand.
TEST_F(Runner, TheSwipeHintLeavesHerFeetInView) {
    Object& hint = *Scenes::FindObject("SwipeHint");
    // The boxes of 180 frames are joined into one, so a foot has to clear the lowest point of the
    // whole motion.
    Box reach = DrawnBounds(hint);
    for (int frame = 0; frame < 3 * 60; ++frame) {
        game.Step();
        const Box drawn = DrawnBounds(hint);
        reach = {glm::min(reach.min, drawn.min), glm::max(reach.max, drawn.max)};
    }
    const Humanoid& heroine = gate.player->GetObject().Get<Humanoid>();
    for (const Bone foot : {Bone::LeftFoot, Bone::RightFoot})
        EXPECT_LT(game.ScreenPointOf(heroine.GetBone(foot)).y, reach.min.y);
}

TEST_F(Runner, ADragMovesHerNoFurtherThanTheLaneAndNoFasterThanTheLimit) {
    game.Press(game.ScreenPoint(0.05f, 0.5f));
    game.MoveTo(game.ScreenPoint(0.95f, 0.5f), 0.3f);
    EXPECT_EQ(movement.player->LocalPosition().x, movement.limit);
    // Starting from the limit, the finger jumps back 0.9 of the screen's width, yet she moves by
    // just dragSpeedLimit * dragSpeed.
    game.MoveTo(game.ScreenPoint(0.05f, 0.5f));
    EXPECT_NEAR(movement.player->LocalPosition().x,
                movement.limit - movement.dragSpeedLimit * movement.dragSpeed, 1e-4f);
}

TEST_F(Runner, AStarComesAndGoesWithItsOutfitAndStyle) {
    RunOnTheSpot();
    const ChangeOutfitController& wardrobe = *ChangeOutfitController::instance;
    // An obstacle on an empty bar leaves it at 0, not below.
    Meet("Enemy1");
    EXPECT_EQ(FillOf(*collect.bar), 0);
    for (int pickup = 0; pickup < 8; ++pickup) EXPECT_FALSE(Meet("Collect1").IsActive());
    EXPECT_NEAR(FillOf(*collect.bar), 0.8f, 1e-4f);

    // The ninth pickup turns 0.8 into a second star and an empty bar. The wait is cut to 0.1
    // seconds so that the obstacle arrives while the outfit is still changing.
    Meet("Collect1", 0.1f);
    Meet("Enemy1");
    EXPECT_EQ(collect.StarCount(), 2) << "an obstacle during the change does nothing";
    EXPECT_EQ(FillOf(*collect.bar), 0);
    EXPECT_EQ(FillOf(*collect.stars[1]), 1);
    EXPECT_TRUE(wardrobe.normalOutfit[0]->IsActive() && !wardrobe.poorOutfit[0]->IsActive());
    EXPECT_EQ(gate.player->StateName(), "NormalRun");

    // With the change over, the same obstacle counts: it takes the second star back and leaves the
    // bar at 0.9.
    Meet("Enemy1");
    EXPECT_NEAR(FillOf(*collect.bar), 0.9f, 1e-4f);
    EXPECT_EQ(FillOf(*collect.stars[1]), 0);
    EXPECT_TRUE(wardrobe.poorOutfit[0]->IsActive() && !wardrobe.normalOutfit[0]->IsActive());
    EXPECT_EQ(gate.player->StateName(), "SadRun");
}

TEST_F(Runner, ADoorIsReportedOnceAndAFailContactOnlyStopsHer) {
    std::vector<int> doors;
    GameEvents::instance->onDoorWayTrigger.Add(movement, [&](int door) { doors.push_back(door); });
    game.Tap(game.ScreenCentre());
    EXPECT_FALSE(Meet("PathDoor2").Get<BoxCollider>().IsEnabled());
    // Five more seconds give a second door report or a result time to appear; neither may.
    Meet("Fail", 5);
    EXPECT_EQ(doors, std::vector{2});
    EXPECT_EQ(movement.follower->speed, 0);
    EXPECT_EQ(game.State(), GameState::GamePlay);
}

TEST_F(Runner, FollowersLineUpInRowsOfTwoAndCheerAtTheGate) {
    Player::Of("Runner").RouteTo("win").play(game);
    ASSERT_EQ(gate.mans.size(), 4u);
    for (int index = 0; index < 4; ++index) {
        // The remainder picks the column and the half picks the row: man 3 stands at pos[1], moved
        // back by 0.55.
        const Vec3 place = collect.pos[index % 2]->LocalPosition() - Vec3(0, 0, index < 2 ? 0 : 0.55f);
        EXPECT_TRUE(IsNear(gate.mans[index]->LocalPosition(), place, 0.001f)) << index;
        EXPECT_EQ(gate.mans[index]->Get<Animator>().StateName(), "Cheer") << index;
    }
    EXPECT_EQ(game.Stored("RunnerCount"), 5);
    EXPECT_NEAR(game.SecondsUntil(GameState::Complete), 3, 0.1f);
}

TEST_F(Runner, WithoutStarsEveryManKissesHisPartnerAndTheRunStillCounts) {
    game.Tap(game.ScreenCentre());
    // The level's own Fail state comes three seconds before the game's result, and the kisses and
    // the stored count are checked in between.
    game.SecondsUntil([] { return LevelController::instance->levelState == LevelStates::Fail; });
    for (const KissingRig* kiss : movement.follower->spline->GetObject().FindAllInChildren<KissingRig>())
        EXPECT_TRUE(kiss->IsEnabled() && kiss->weight > 1);
    EXPECT_EQ(game.Stored("RunnerCount"), 5);
    EXPECT_NEAR(game.SecondsUntil(GameState::Fail), 3, kTwoFrames);
}

TEST(RunnerVariants, TheCounterPicksTheTrackAndStartsOverPastTheLast) {
    struct Case {
        int stored;
        const char* track;
        int kept;
    };
    for (const Case& one : {Case{1, "Boardwalk", 1},
                            {2, "BlossomWalk", 2},
                            {3, "RedCarpet", 3},
                            {5, "Boardwalk", 0},
                            {9, "Boardwalk", 0}}) {
        Playthrough game("Runner", {.stored = {{"RunnerCount", one.stored}}});
        EXPECT_EQ(game.Find<PlayerMovement>().follower->spline->GetObject().name, one.track);
        // A plain search for a spline must find the chosen track too, which would fail if another
        // track's spline came first.
        EXPECT_EQ(game.Find<Spline>().GetObject().name, one.track);
        EXPECT_EQ(game.Stored("RunnerCount"), one.kept);
    }
}

}  // namespace
}  // namespace playtest
