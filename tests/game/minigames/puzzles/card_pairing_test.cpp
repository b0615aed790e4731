/*
 * Checks the couple-matching level: the line-up and the photo, the picking of people into two
 * slots, and the drawing from a pool that is too small. The fixture starts the level and collects
 * the people once. The tests then press them by position and follow the slots, the locks and the
 * hops through the level's own fields. Since the first touch only starts play, a test spends one
 * on that before it expects a pick.
 */
#include <algorithm>
#include <set>

#include "engine/core/template.h"
#include "engine/render/camera.h"
#include "game/minigames/puzzles/cardpairing/cp_game_manager.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::CardPairing;

class CardPairing : public testing::Test {
protected:
    void Begin() { game.Tap(game.ScreenPoint(0.5f, 0.2f)); }
    // Aims 1.55 above the person's origin, and lets go without waiting in between.
    void Press(const Person& person) {
        game.Press(game.ScreenPointOf(person.GetObject().Position() + 1.55f * kUp));
        game.Release();
    }
    // The result is dereferenced unchecked, so the line-up must hold a non-target of this gender.
    // False gives one who competes with targetMan for his slot, true one who can stand beside him.
    Person& Stranger(bool gender) const {
        return **std::ranges::find_if(
            people, [gender](const Person* person) { return !person->isTarget && person->gender == gender; });
    }

    // Members are initialised in this order, and the two below read from the running game.
    Playthrough game{"CardPairing"};
    CPGameManager& level = game.Find<CPGameManager>();
    std::vector<Person*> people = level.people->FindAllInChildren<Person>();
};

TEST_F(CardPairing, EightStandApartInPosesOfTheirOwnAndThePhotoHoldsTheCouple) {
    ASSERT_EQ(people.size(), 8u);
    std::set<std::pair<float, float>> spots;
    for (std::size_t index = 0; index < people.size(); ++index) {
        spots.emplace(people[index]->firstPosition.x, people[index]->firstPosition.z);
        EXPECT_EQ(people[index]->animator->StateName(), "anim" + std::to_string(index + 1));
    }
    // The set drops equal pairs, so eight entries mean that no two people share a spot.
    EXPECT_EQ(spots.size(), 8u);

    const Camera& camera = level.mm->photoCamera->Get<Camera>();
    EXPECT_FALSE(camera.IsLive());
    const std::vector<Person*> posing = level.mm->targetScene->FindAllInChildren<Person>();
    ASSERT_EQ(posing.size(), 2u);
    for (const Person* person : posing) {
        EXPECT_TRUE(person->isTarget);
        EXPECT_EQ(person->animator->StateName(), person->gender ? "anim10" : "anim9");
        const Vec3 face = camera.WorldToViewportPoint(person->GetObject().Position() + 1.6f * kUp);
        EXPECT_LT(glm::distance(Vec2(face), Vec2(0.5f)), 0.3f);
    }
}

TEST_F(CardPairing, TheFirstTouchPicksNobodyAndATakenSlotOnlyMakesAnotherHop) {
    Person& stranger = Stranger(false);
    Press(stranger);
    EXPECT_FALSE(stranger.isLocked);

    Press(*level.targetMan);
    game.Wait(0.4f);
    Press(stranger);
    game.Wait(0.1f);
    // Caught 0.1 s into the hop, about 0.05 up; 0.2 s later the stranger must be down again.
    EXPECT_NEAR(stranger.GetObject().Position().y - stranger.firstPosition.y, 0.05f, 0.01f);
    game.Wait(0.2f);
    EXPECT_TRUE(IsNear(stranger.GetObject().Position(), stranger.firstPosition, 0.001f));
    EXPECT_TRUE(IsNear(level.targetMan->GetObject().Position(), level.slots[0]->Position(), 0.001f));
}

TEST_F(CardPairing, AWrongPairFreesTheSlotsAtOnceButIsLockedUntilItIsBack) {
    Begin();
    Person& stranger = Stranger(true);
    Press(*level.targetMan);
    game.Wait(0.4f);
    Press(stranger);
    EXPECT_NEAR(game.SecondsUntil([&] { return !level.leftFilled && !level.rightFilled; }), 0.5f, kTwoFrames);
    // The slots are free by now but the stranger is still on the way back, so this press must not
    // fill one.
    Press(stranger);
    EXPECT_FALSE(level.rightFilled);
    EXPECT_NEAR(game.SecondsUntil([&] { return !stranger.isLocked; }), 0.47f, kTwoFrames);
    EXPECT_TRUE(IsNear(stranger.GetObject().Position(), stranger.firstPosition, 0.001f));

    Press(*level.targetMan);
    game.Wait(0.4f);
    Press(*level.targetWoman);
    EXPECT_NEAR(game.SecondsUntil([&] { return level.confettiRight->IsPlaying(); }), 0.5f, kTwoFrames);
    EXPECT_NEAR(game.SecondsUntil(GameState::Complete), 1, kTwoFrames);
}

TEST_F(CardPairing, TooSmallAPoolIsLoggedAndNobodyIsDrawnFromIt) {
    Ref<CPGameManager> other;
    {
        // Both lists are filled within this guard's scope, and the error is looked for only after
        // it has ended.
        const WakeLater onceFilled;
        other = level.GetScene().Create("Other").Add<CPGameManager>();
        other->men.assign(3, level.targetMan);
        other->women.assign(4, level.targetWoman);
    }
    EXPECT_EQ(TestLog().TakeErrors("Insufficient Template"), 1);
    // Four women remain although only the men's list is shorter, so neither list may be drawn from
    // before both are checked.
    EXPECT_EQ(other->women.size(), 4u);
}

}  // namespace
}  // namespace playtest
