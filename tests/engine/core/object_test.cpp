/*
 * Runs small scenes and checks when behaviours are called, how long objects live, and what copies,
 * events and resources keep. Most tests let a spy behaviour write its calls into a list that the
 * fixture owns, advance the application by a frame, then take the list and compare it. Taking the
 * list also empties it, so an expectation covers what happened since the previous take. The last
 * test builds its own applications instead, because it is about what one run leaves to the next.
 */
#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "engine/core/run_state.h"
#include "engine/core/template.h"
#include "tests/support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Calls = std::vector<std::string>;

// Logs its callbacks under a label. The list is held by pointer, so a copied spy writes to the
// same list under the same label, which is how the copying test sees the copy wake.
class Spy : public Behaviour {
public:
    Spy(Calls& calls, std::string label, int order = 0)
        : calls(&calls), label(std::move(label)), order(order) {}

    Ref<Object> friendObject;
    Event<> poked;

private:
    int ExecutionOrder() const override { return order; }
    void Awake() override { calls->push_back("wake " + label); }
    void Start() override { calls->push_back("start " + label); }
    void Update() override { calls->push_back("update " + label); }
    void OnDestroy() override { calls->push_back("destroy " + label); }

    Calls* calls;
    std::string label;
    int order;
};

// Declared first, so that it outlives the objects that write to it.
struct CallList {
    Calls calls;
    Calls Take() { return std::exchange(calls, {}); }
};

// Bases are destroyed in reverse order, so the list has to stay ahead of EngineTest here: spies
// still log their destruction while the engine shuts down.
class Objects : protected CallList, public EngineTest {};

TEST_F(Objects, ALoadedSceneWakesThenStartsThenUpdatesInExecutionAndCreationOrder) {
    Scenes::Register("Level", [this](Scene& level) {
        Object& parent = level.Create("Parent");
        // This spy is added before the one on "Parent", although "Parent" is the older object. The
        // expected order a, b therefore follows the adding of components, while "early" comes
        // first through its order of -1.
        level.Create("Other").Add<Spy>(calls, "a");
        parent.Add<Spy>(calls, "b");
        parent.Create("Child").Add<Spy>(calls, "early", -1);
    });
    const Ref<Scene> level = Scenes::LoadAdditive("Level");
    EXPECT_FALSE(level->IsLoaded());
    EXPECT_THAT(Take(), IsEmpty());
    Step();
    EXPECT_THAT(Take(), ElementsAre("wake early", "wake a", "wake b", "start early", "start a", "start b",
                                    "update early", "update a", "update b"));

    // Unloading takes effect during the next step, so the reference is still good right after the
    // call.
    Scenes::Unload("Level");
    EXPECT_TRUE(level);
    Step();
    EXPECT_FALSE(level);
    // Drops what was logged while the scene went away, so that the next check sees only calls made
    // after its end.
    Take();
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_THROW(Scenes::LoadAdditive("Nowhere"), std::invalid_argument);
}

TEST_F(Objects, AnInactiveObjectWakesWhenActivatedAndStartsBeforeItsUpdate) {
    Object& object = scene.Create("Sleeper");
    object.SetActive(false);
    object.Create("Child").Add<Spy>(calls, "a");
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    // Waking happens inside SetActive, up the hierarchy's child as well, while Start is left to
    // the next step.
    object.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("wake a"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("start a", "update a"));
}

TEST_F(Objects, DestructionWaitsForTheFramesEndAndThenReferencesThrow) {
    const Ref<Object> object = scene.Create("Doomed");
    const Ref<Spy> spy = object->Create("Child").Add<Spy>(calls, "a");
    object->Destroy();
    EXPECT_TRUE(spy);
    Step();
    EXPECT_EQ(calls.back(), "destroy a");
    // A new object made after the destruction must not bring the old reference back to life.
    scene.Create("Successor");
    EXPECT_FALSE(object);
    EXPECT_THROW(spy->GetObject(), NullRefError);
}

// Covers both kinds of reference: one to an object inside the copied tree is redirected to its
// counterpart in the copy, and one to an object outside still names the same outsider. Event
// handlers are not carried over.
TEST_F(Objects, ACopyKeepsActiveFlagsAndPointsIntoItself) {
    Object& outsider = scene.Create("Outsider");
    Object& original = scene.Create("Original");
    Object& hidden = original.Create("Hidden");
    hidden.SetActive(false);
    hidden.Add<Spy>(calls, "hidden").friendObject = outsider;
    auto& spy = original.Add<Spy>(calls, "shown");
    spy.friendObject = hidden;
    spy.poked.Add(spy, [] {});
    // Clears the original's own "wake shown", which would otherwise be mistaken for the copy's.
    Take();

    const Object& copy = Instantiate(original, scene);
    EXPECT_THAT(Take(), ElementsAre("wake shown"));
    EXPECT_FALSE(copy.Child(0).IsActive());
    EXPECT_EQ(copy.Get<Spy>().friendObject.Get(), &copy.Child(0));
    EXPECT_EQ(copy.Child(0).Get<Spy>().friendObject.Get(), &outsider);
    EXPECT_FALSE(copy.Get<Spy>().poked.HasHandlers());
    EXPECT_EQ(spy.friendObject.Get(), &hidden);
}

TEST_F(Objects, ReparentingKeepsTheWorldPoseAndAppendsLast) {
    Object& shelf = scene.Create("Shelf", {1, 2, 3});
    shelf.SetEulerAngles({0, 90, 0});
    shelf.SetLocalScale(2);
    shelf.Create("First").SetActive(false);
    Object& box = scene.Create("Box", {5, 0, 0});

    box.SetParent(shelf);
    // The inactive first child still counts, so the box gets index 1.
    EXPECT_EQ(&shelf.Child(1), &box);
    EXPECT_TRUE(IsNear(box.Position(), {5, 0, 0}));
    EXPECT_TRUE(IsNear(box.Forward(), kForward));
    EXPECT_TRUE(IsNear(box.WorldScale(), Vec3{1}));
    shelf.SetPosition({1, 3, 3});
    EXPECT_TRUE(IsNear(box.Position(), {5, 1, 0}));

    box.SetParent(scene, /*keepWorldPose=*/false);
    EXPECT_EQ(box.Parent(), nullptr);
    EXPECT_TRUE(IsNear(box.WorldScale(), Vec3{0.5f}));
    // A parent may not be placed under its own child, as that would close a loop in the tree.
    EXPECT_THROW(shelf.SetParent(shelf.Child(0)), std::logic_error);
}

TEST_F(Objects, SurvivorsOutliveTheirSceneAndAreNoOpenScene) {
    const Ref<Object> survivor = scene.Create("Survivor");
    Scenes::KeepAcrossLoads(*survivor);
    EXPECT_EQ(Scenes::Open().size(), 1u);
    Scenes::Unload("Test");
    Step();
    EXPECT_TRUE(survivor);
    EXPECT_THAT(Scenes::Open(), IsEmpty());
}

TEST_F(Objects, AnEventCallsASnapshotSkipsTheGoneAndSurvivesAThrow) {
    Event<int> event;
    Object& thrower = scene.Create("Thrower");
    Object& gone = scene.Create("Gone");
    event.Add(scene, [&](int depth) {
        calls.push_back(fmt::format("first {}", depth));
        if (depth > 0) return;
        gone.DestroyNow();
        event.Add(scene, [&](int inner) { calls.push_back(fmt::format("late {}", inner)); });
        event.Raise(1);
    });
    event.Add(thrower, [](int) { throw std::runtime_error("boom"); });
    event.Add(gone, [&](int) { calls.push_back("gone"); });
    // Holds the three handlers added so far. Calling it with 0 logs "first 0", destroys "Gone",
    // adds the late handler and raises 1. That inner raise sees the new list and logs "first 1"
    // and "late 1". The outer call then goes on with the old list, so there is no "late 0". The
    // thrower runs once in each, which makes two errors.
    const auto handedOn = event.Snapshot();

    handedOn(0);
    EXPECT_THAT(Take(), ElementsAre("first 0", "first 1", "late 1"));
    EXPECT_EQ(log.TakeErrors("\"Thrower\": boom"), 2);
}

TEST_F(Objects, AResourceIsSharedUntilNobodyHoldsIt) {
    int loads = 0;
    Resources::Register<int>("Answer", [&loads] { return ++loads; });
    auto held = Resources::Load<int>("Answer");
    // Nothing is released while a holder remains, so the next load still gives 1. After the reset
    // the loader runs again and gives 2.
    Resources::ReleaseUnused();
    EXPECT_EQ(*Resources::Load<int>("Answer"), 1);
    held.reset();
    Resources::ReleaseUnused();
    EXPECT_EQ(*Resources::Load<int>("Answer"), 2);
    // The name alone is not enough: asking for another type gives null.
    EXPECT_EQ(Resources::Load<float>("Answer"), nullptr);
}

TEST(Runs, LeaveNothingBehind) {
    struct Tally {
        int count = 0;
    };
    // The first run leaves a count of 1, a time scale of 0.5 and a surviving object behind, and
    // the second run fails if it meets one of them.
    for (int run = 0; run < 2; ++run) {
        Application app;
        EXPECT_EQ(Object::LivingCount(), 0);
        EXPECT_EQ(RunState<Tally>().count++, 0);
        EXPECT_EQ(Time::Scale(), 1);
        Time::SetScale(0.5f);
        Scenes::KeepAcrossLoads(Scenes::LoadNow("Scene", [](Scene&) {}).Create("Survivor"));
        app.Step(kOneFrame);
    }
}

}  // namespace
