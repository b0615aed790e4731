/*
 * Plays the shelf-sorting level, where dragging a head onto another place swaps the two and four
 * of a kind complete a shelf. Showcase starts a game at a given win count and numbers the places
 * from their first occupants. Those positions stay fixed while the heads move, so tests can ask
 * who stands on a place now, carry a head to another and check that none is lost or doubled. The
 * later tests build on this with prepared shelves and a long run of random drags.
 */
#include <algorithm>
#include <set>

#include "engine/platform/pointer.h"
#include "game/minigames/puzzles/headsorting/level_controller.h"
#include "game/minigames/puzzles/headsorting/object_controller.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

using namespace MiniGames::HeadSorting;

// A level in which play has begun.
struct Showcase {
    // The callback runs after every frame, including those of this constructor, so it must cope
    // with a level that is not set up yet.
    explicit Showcase(
        int wins, std::uint64_t seed = 1, std::function<void()> afterEachFrame = [] {})
        : game("HeadSorting", {.stored = {{"HeadReturn", wins}},
                               .seed = seed,
                               .aroundFrame = [afterEachFrame](const std::function<void()>& runFrame) {
                                   runFrame();
                                   afterEachFrame();
                               }}) {
        game.Wait(0.4f);
        game.Tap(game.ScreenCentre());
        game.Wait(0.6f);
        places = level.GetScene().Root().FindAllInChildren<Occupant>();
        // Orders by height and then by x, so with four places to a shelf 0 to 3 are the lowest one
        // and 4 to 7 the next.
        std::ranges::sort(
            places, {}, [](const Occupant* one) { return std::pair(one->FirstPos().y, one->FirstPos().x); });
        // Copied once: FirstPos follows an occupant to its new place after a swap, while homes
        // keeps the numbering.
        for (const Occupant* occupant : places) homes.push_back(occupant->FirstPos());
    }

    // Places are counted along the shelves, from the lowest.
    Object& At(int place) const {
        // Finds the occupant whose FirstPos equals this home exactly. A swap must therefore hand
        // the positions over unchanged, or nothing is found and the dereference is invalid.
        return (*std::ranges::find(places, homes.at(place), &Occupant::FirstPos))->GetObject();
    }

    // Returns at the release, with the head still in the air; callers that need it at rest have to
    // wait.
    void Carry(const Object& head, const Vec3& to) {
        game.Press(game.ScreenPointOf(head));
        game.Wait(0.1f);
        game.MoveTo(game.ScreenPointOf(to), 0.2f);
        game.Wait(0.05f);
        game.Release();
    }

    // Fills the first places with these kinds.
    void Arrange(const std::vector<std::string>& kinds) {
        for (int place = 0; place < std::ssize(kinds); ++place) {
            // Searches from the place itself onwards, so places already filled are not disturbed.
            // If no such head is left, at() throws in the end.
            int source = place;
            while (At(source).name != kinds[place]) ++source;
            Carry(At(source), homes[place]);
            game.Wait(0.5f);
        }
    }

    // Call this when nothing is moving, since positions are compared with the homes. The set shows
    // that no object stands for two places.
    void ExpectOneOccupantOnEachPlace() const {
        std::set<const Object*> occupants;
        for (int place = 0; place < std::ssize(homes); ++place) {
            EXPECT_TRUE(IsNear(At(place).Position(), homes[place], 0.001f)) << place;
            occupants.insert(&At(place));
        }
        EXPECT_EQ(occupants.size(), homes.size());
    }

    // Declared first because level is looked up in it; places and homes are filled in the
    // constructor body.
    Playthrough game;
    LevelController& level = game.Find<LevelController>();
    std::vector<Occupant*> places;
    std::vector<Vec3> homes;
};

const std::string kBlonde = "BlondeHead";
const std::string kBearded = "BeardedHead";

TEST(HeadSorting, TheWinsPickTheKindsAndStartOverAtThree) {
    const struct {
        // The number of kinds is the corrected count plus two. Above 2 the count goes back to 1,
        // not 0, so 3 and 9 both give three kinds, and a negative count becomes 0.
        int stored, kinds, storedThen;
    } cases[] = {{0, 2, 0}, {1, 3, 1}, {2, 4, 2}, {3, 3, 1}, {9, 3, 1}, {-4, 2, 0}};
    for (const auto& [stored, kinds, storedThen] : cases) {
        SCOPED_TRACE(stored);
        const Showcase showcase(stored);
        EXPECT_EQ(showcase.level.howManyObjects, kinds);
        EXPECT_EQ(std::ssize(ObjectController::AllIn(showcase.level.GetScene())), 4 * kinds);
        EXPECT_EQ(Playthrough::Stored("HeadReturn"), storedThen);
    }
}

TEST(HeadSorting, AHeadDroppedOnNothingGoesHomeAndRestsOnTheWay) {
    Showcase showcase(0);
    const ObjectController& head = showcase.game.Find<ObjectController>();
    const Vec3 home = head.FirstPos();
    // One point is far from the shelves, the other only 0.2 beside the head's own home; neither
    // may count as another place.
    for (const Vec3& nowhere : {Vec3(0, 0.1f, 0), home + Vec3(0.2f, 0, 0)}) {
        showcase.Carry(head.GetObject(), nowhere);
        // The head cannot be grabbed again during its 0.4 s flight home.
        EXPECT_NEAR(showcase.game.SecondsUntil([&] { return head.IsClickable(); }), 0.4f, kTwoFrames);
        showcase.game.Step();
        EXPECT_TRUE(IsNear(head.GetObject().Position(), home, 0.001f));
    }
}

// The head is lifted clear of its shelf first, and then follows the finger from where it was pressed.
TEST(HeadSorting, AQuickStrokeCarriesTheHeadUnderTheFingerToThePlaceWhereItEnds) {
    const struct {
        bool isUpwards;
        float seconds;
    } strokes[] = {{true, 0.15f}, {false, 0.15f}, {true, 0.3f}};
    for (const auto& [isUpwards, seconds] : strokes) {
        SCOPED_TRACE(isUpwards);
        SCOPED_TRACE(seconds);
        // Declared before the showcase, whose callback refers to these three, so they outlive it.
        // The null pointer makes the callback ignore the frames before a head is chosen.
        const ObjectController* held = nullptr;
        int framesHeld = 0;
        float farthestFromTheFinger = 0;
        Showcase showcase(0, 1, [&] {
            // Counts frames held in a row and falls back to 0 on release, so each new grip gets
            // its own lift.
            framesHeld = held && held->IsHeld() ? framesHeld + 1 : 0;
            // The lift takes three frames.
            if (framesHeld <= 3) return;
            const Vec2 head = Playthrough::ScreenPointOf(held->GetObject().Position());
            farthestFromTheFinger = std::max(farthestFromTheFinger, glm::distance(head, Pointer::Position()));
        });
        std::vector<ObjectController*> heads = ObjectController::AllIn(showcase.level.GetScene());
        std::ranges::sort(heads, {}, [](const ObjectController* head) { return head->FirstPos().y; });
        // An upward stroke takes the lowest head to the last place, a downward one the highest
        // head to the first, so both cross the shelves.
        held = isUpwards ? heads.front() : heads.back();
        const Vec3 end = isUpwards ? showcase.homes.back() : showcase.homes.front();

        Playthrough& game = showcase.game;
        game.Press(game.ScreenPointOf(held->GetObject()));
        game.SweepTo(game.ScreenPointOf(end), seconds);
        game.Release();
        // As far as the lift towards the camera moves it on the screen.
        EXPECT_LT(farthestFromTheFinger, 20.0f);
        game.Wait(0.5f);
        EXPECT_TRUE(IsNear(held->GetObject().Position(), end, 0.001f));
    }
}

TEST(HeadSorting, OneSwapCanCompleteBothItsShelves) {
    Showcase showcase(0);
    // Each of the first two shelves has one wrong head, at places 0 and 4, so swapping those
    // completes both at once.
    showcase.Arrange({kBearded, kBlonde, kBlonde, kBlonde, kBlonde, kBearded, kBearded, kBearded});
    ASSERT_EQ(showcase.level.isWin, 0);
    showcase.Carry(showcase.At(0), showcase.homes[4]);
    // The win is stored at once, 1.5 s before the level reports completion.
    EXPECT_EQ(showcase.game.Stored("HeadReturn"), 1);
    EXPECT_NEAR(showcase.game.SecondsUntil(GameState::Complete), 1.5f, kTwoFrames);
}

TEST(HeadSorting, ALockedShelfNeitherGivesNorTakesAndCountsOnce) {
    Showcase showcase(0);
    // The fourth blonde head completes and locks the lowest shelf; the bearded one stays outside
    // it at place 4.
    showcase.Arrange({kBlonde, kBlonde, kBlonde, kBlonde, kBearded});
    // Tries to bring a head in; the loop below tries to take each of the four out.
    showcase.Carry(showcase.At(4), showcase.homes[1]);
    showcase.game.Wait(0.5f);
    for (int place = 0; place < 4; ++place) {
        showcase.Carry(showcase.At(place), showcase.homes[4]);
        // Heads on a completed shelf are renamed, so this shows that the same shelf is still there
        // and still locked.
        EXPECT_EQ(showcase.At(place).name, "win");
    }
    EXPECT_EQ(showcase.level.isWin, 1);
    showcase.ExpectOneOccupantOnEachPlace();
}

// Most drags begin while the last swap is still in the air.
TEST(HeadSorting, CanStillBeWonAfterHundredsOfRandomDrags) {
    // Two stored wins give four kinds, hence sixteen heads. The fixed seed below repeats the same
    // drags on every run.
    Showcase showcase(2);
    Playthrough& game = showcase.game;
    RandomStream random(7);
    const auto anyPlace = [&] { return random.Range(0, static_cast<int>(showcase.homes.size())); };
    int swaps = 0;
    for (int drag = 0; drag < 400; ++drag) {
        const int from = anyPlace();
        const Object& taken = showcase.At(from);
        // Misses the centre of the place by up to 0.3 in a random direction, so some drops land on
        // no place.
        const Vec3 aim = showcase.homes[anyPlace()] + 0.3f * random.InsideUnitSphere();
        game.Drag(game.ScreenPointOf(taken), game.ScreenPointOf(aim), random.Range(0.03f, 0.3f));
        // A different object on the starting place means that the drag ended in a swap.
        if (&showcase.At(from) != &taken) ++swaps;
    }
    game.Wait(0.5f);
    // Guards against a run in which most drags did nothing and the checks below would prove
    // little.
    EXPECT_GT(swaps, 150);
    showcase.ExpectOneOccupantOnEachPlace();
    EXPECT_EQ(Follow(game, Player::Of("HeadSorting").RouteTo("win")), GameState::Complete);
    // The win raises the stored 2 to 3; it is brought back to 1 only when the level is next
    // loaded, as in the table above.
    EXPECT_EQ(game.Stored("HeadReturn"), 3);
}

}  // namespace
}  // namespace playtest
