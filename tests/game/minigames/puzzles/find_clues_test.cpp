/*
 * Searches the clue-hunting level: moving covers aside, picking clues, and keeping loose props
 * within reach. The helpers turn an object into a screen point and cast a ray there, which tells
 * what the player would touch. The tests move clues and props to set up each situation, then act
 * through touches alone. One last test buries a clue under all the props and lets the shared
 * player solve the level.
 */
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/puzzles/findclues/clues_go.h"
#include "game/minigames/puzzles/findclues/level_controller.h"
#include "game/minigames/puzzles/findclues/select_clues.h"
#include "tests/game/game_test.h"
#include "tests/players/player.h"

namespace playtest {
namespace {

using namespace MiniGames::FindClues;

// Aims 0.08 above the origin, and the ray below uses the same point, so a check and a touch hit
// the same thing.
Vec2 PointOf(const Object& thing) {
    return Playthrough::ScreenPointOf(thing.Position() + 0.08f * kUp);
}

// Gives the first object hit, which is the clue itself when nothing covers it, or null when the
// ray hits nothing.
Object* WhatCovers(const Object& thing) {
    const std::optional<RayHit> hit = Physics::RaycastFromScreen(PointOf(thing));
    return hit ? hit->object.Get() : nullptr;
}

class FindClues : public testing::Test {
protected:
    void Begin() {
        game.Tap(game.ScreenPoint(0.5f, 0.2f));
        game.Wait(1);
    }
    Object& Named(std::string_view name) const {
        return *Ref<Object>(level.GetScene().Root().FindChild(name));
    }

    Playthrough game{"FindClues"};
    LevelController& level = game.Find<LevelController>();
    SelectClues& search = game.Find<SelectClues>();
};

TEST_F(FindClues, EachHidingPlaceCoversAClueUntilItIsSearched) {
    Begin();
    Object& clue = Named("Lipstick");
    // Leaves only the lipstick active, so that no other clue can lie in the way.
    for (const CluesGo* other : Scenes::FindAll<CluesGo>())
        other->GetObject().SetActive(&other->GetObject() == &clue);
    for (const Ref<Object>& place : level.objectsToChoose) {
        SCOPED_TRACE(place->name);
        clue.SetPosition(place->Position());
        ASSERT_EQ(WhatCovers(clue), place.Get());
        // Loose covers are dragged aside and checked while still held, then put back. Fixed ones
        // open with a tap.
        if (place->Find<DragRigidbody>()) {
            game.Press(PointOf(clue));
            game.MoveTo(PointOf(clue) + Vec2(0, 200), 0.4f);
            game.Wait(0.2f);
            EXPECT_EQ(WhatCovers(clue), &clue);
            game.MoveTo(PointOf(clue), 0.4f);
            game.Release();
        } else {
            game.Tap(PointOf(clue));
            game.Wait(0.25f);
            EXPECT_EQ(WhatCovers(clue), &clue);
        }
    }
}

TEST_F(FindClues, TheFirstTouchIsNoPickAndAClueCountsOnce) {
    Object& clue = Named("Lipstick");
    clue.SetPosition({0, 1.5f, 0});
    // This touch lands on the clue but only starts the level, so the count stays at 0.
    game.Tap(PointOf(clue));
    game.Wait(0.15f);
    EXPECT_EQ(search.isWin, 0);

    // Two quick presses on the same clue: the second comes after it is already counted and must
    // add nothing.
    for (int tap = 0; tap < 2; ++tap) game.Drag(PointOf(clue), PointOf(clue), 0);
    EXPECT_EQ(search.isWin, 1);
    game.Wait(1.7f);
    // By now the flight is over: the image has its final colour and the clue lies within 2 screen
    // units of it.
    const auto& flight = clue.Get<CluesGo>();
    EXPECT_EQ(flight.goImage->color, flight.color);
    EXPECT_LT(glm::distance(game.ScreenPointOf(clue), game.ScreenPointOf(flight.goImage->GetObject())), 2);
}

TEST_F(FindClues, TheLevelIsWonThreeSecondsAfterTheLastPick) {
    Begin();
    for (const CluesGo* clue : Scenes::FindAll<CluesGo>()) {
        game.Wait(0.3f);
        // Brings each clue in turn to one open spot, so that no cover has to be moved first.
        clue->GetObject().SetPosition({0, 1.5f, 0});
        game.Press(PointOf(clue->GetObject()));
        game.Release();
    }
    // The confetti starts one second after the last pick and the level completes two seconds
    // later, three in all.
    EXPECT_NEAR(game.SecondsUntil([&] { return level.confet->IsPlaying(); }), 1, kTwoFrames);
    EXPECT_NEAR(game.SecondsUntil(GameState::Complete), 2, kTwoFrames);
}

TEST_F(FindClues, AHastilyTappedCurtainEndsAsItBegan) {
    Begin();
    const Object& curtain = Named("Curtain");
    const Vec3 pull = curtain.Child(1).Position();
    const Vec2 edge = game.ScreenPointOf(curtain.Position() + Vec3(0.48f, 0.6f, -0.25f));
    game.Tap(edge);
    // Shows that the first tap did start to open the curtain; otherwise the final check for 0
    // would prove nothing.
    EXPECT_GT(curtain.Get<SkinnedMeshRenderer>().GetBlendShapeWeight(0), 10);
    // Three more taps make four, an even number, so the curtain must end closed with its pull back
    // in place.
    for (int tap = 1; tap < 4; ++tap) game.Tap(edge);
    game.Wait(0.3f);
    EXPECT_EQ(curtain.Get<SkinnedMeshRenderer>().GetBlendShapeWeight(0), 0);
    EXPECT_TRUE(IsNear(curtain.Child(1).Position(), pull, 0.001f));
}

TEST_F(FindClues, APropCannotBeFlungOutOfSight) {
    Begin();
    std::size_t next = 0;
    for (const Vec2& corner : {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}}) {
        // Each corner takes another prop, so the level needs at least four; at() throws if there
        // are fewer.
        const Object& prop = level.dragRigidbody.at(next++)->GetObject();
        const Vec3 before = prop.Position();
        game.Drag(game.ScreenPointOf(prop.Get<Collider>().WorldCenter()),
                  game.ScreenPoint(corner.x, corner.y));
        game.Wait(1.5f);
        // Makes sure that the prop really moved, since one left lying would pass the bounds check
        // below.
        EXPECT_GT(glm::distance(prop.Position(), before), 0.2f);
        const Vec2 seen = game.ScreenPointOf(prop.Get<Collider>().WorldCenter());
        EXPECT_TRUE(seen.x > 0 && seen.x < 540 && seen.y > 45 && seen.y < 780) << seen.x << ", " << seen.y;
    }
}

// Needs a suite name of its own, because GoogleTest does not allow TEST and TEST_F under one name.
TEST(FindCluesMess, AClueBuriedUnderEveryPropCanStillBeFound) {
    for (const std::string_view name : {"Duvet", "Curtain", "PiggyBank"}) {
        SCOPED_TRACE(name);
        Playthrough game("FindClues");
        const auto& level = game.Find<LevelController>();
        const Vec3 place = level.GetScene().Root().FindChild(name)->Position();
        TapToStart(game, 1);
        game.Find<CluesGo>().GetObject().SetPosition(place);
        game.Tap(game.ScreenPointOf(place + 0.08f * kUp));
        for (const Ref<DragRigidbody>& drag : level.dragRigidbody) {
            // Drops the props one at a time from 0.35 above the clue, with half a second each to
            // settle into a pile.
            drag->GetObject().SetPosition(place + 0.35f * kUp);
            game.Wait(0.5f);
        }
        EXPECT_EQ(Follow(game, Player::Of("FindClues").RouteTo("win")), GameState::Complete);
    }
}

}  // namespace
}  // namespace playtest
