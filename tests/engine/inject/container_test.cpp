/*
 * Checks how the container creates, shares, injects and destroys objects. A house scene installs a
 * kitchen that depends on a boiler, and both write to a journal when they end, which makes the
 * order of destruction visible. The journal belongs to the fixture and is reached by pointer, so
 * the house has to be gone before the fixture's members are. Other tests fill a bare container by
 * hand to look at single rules and errors.
 */
#include "engine/inject/container.h"

#include <gmock/gmock.h>

#include "engine/inject/scene_context.h"
#include "engine/inject/signal_bus.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

struct Boiler : Tickable {
    explicit Boiler(Journal* journal) : journal(journal) {}
    ~Boiler() override { journal->push_back("boiler gone"); }
    void Tick() override { ++ticks; }

    Journal* journal;
    int ticks = 0;
};

struct Kitchen {
    explicit Kitchen(Boiler& boiler) : boiler(boiler) {}
    // Reaches the journal through the boiler, so the boiler must still be alive at this point.
    ~Kitchen() { boiler.journal->push_back("kitchen gone"); }

    Boiler& boiler;
};

struct Cook : Behaviour {
    // Called by the container with the resolved kitchen. Awake then records whether that had
    // already happened.
    void Construct(Kitchen& place) { kitchen = &place; }
    void Awake() override { hadKitchenAtWake = kitchen != nullptr; }

    Kitchen* kitchen = nullptr;
    bool hadKitchenAtWake = false;
};

// Each needs the other to be constructed, so neither can ever be made first.
struct Hen;
struct Egg {
    explicit Egg(Hen&) {}
};
struct Hen {
    explicit Hen(Egg&) {}
};

struct HouseInstaller : InstallerBehaviour {
    void InstallBindings(Container& container) override {
        // Binds the pointer itself, which then satisfies the boiler's Journal* parameter.
        container.BindInstance(journal);
        // The first type is what gets made, and those after it are its constructor's arguments.
        // The kitchen may be bound before its boiler because nothing is built until it is
        // resolved.
        container.BindSingle<Kitchen, Boiler>();
        container.BindSingle<Boiler, Journal*>();
        container.BindTickable<Boiler>();
    }

    Journal* journal = nullptr;
};

class Injection : public EngineTest {
protected:
    // The house writes to the journal until it is gone.
    ~Injection() override { LeaveHouse(); }

    std::shared_ptr<Container> EnterHouse() {
        const Scene& house = Scenes::LoadNow("House", [this](Scene& made) {
            auto& installer = made.Create("Installer").Add<HouseInstaller>();
            // Has to be set before the context runs the installer, which hands this pointer on.
            installer.journal = &journal;
            made.Create("Context").Add<SceneContext>().installers = {installer};
        });
        // Shares ownership with the caller, so the container can outlive the scene that made it.
        return house.Root().FindInChildren<SceneContext>()->GetContainer()->shared_from_this();
    }

    void LeaveHouse() {
        Scenes::Unload("House");
        Step();
    }

    Journal journal;
};

TEST_F(Injection, AKeptContainerTicksOnWithoutItsSceneAndEndsDependentsFirst) {
    std::shared_ptr<Container> container = EnterHouse();
    const Kitchen& kitchen = container->Resolve<Kitchen>();
    LeaveHouse();
    Step(2);
    // One tick from the step in LeaveHouse and two from the line above.
    EXPECT_EQ(kitchen.boiler.ticks, 3);

    container.reset();
    Step();
    EXPECT_THAT(journal, testing::ElementsAre("kitchen gone", "boiler gone"));
}

TEST_F(Injection, ATemplateIsInjectedBeforeItWakesOrNotMadeAtAll) {
    const Template cook{"Cook", [](Object& object) { object.Add<Cook>(); }};
    EXPECT_TRUE(EnterHouse()->Instantiate<Cook>(cook, scene).hadKitchenAtWake);

    EXPECT_THROW(Container().Instantiate<Cook>(cook, scene), InjectionError);
    // Only the cook from the first call is there; the failed one left no object behind.
    EXPECT_EQ(scene.Root().ChildCount(), 1);
}

TEST_F(Injection, TransientsAreNewAndConsumersHaveTheirOwnValues) {
    Container container;
    container.BindTransient<Journal>();
    container.BindInstance<int, Hen>(1);
    // The second type names the consumer, so Hen gets 1 and Egg gets 2, and asking for an int
    // without a consumer fails.
    container.BindInstance<int, Egg>(2);
    // Both results live until the comparison is over, so equal addresses could not come from
    // reused memory.
    EXPECT_NE(container.Share<Journal>(), container.Share<Journal>());
    EXPECT_EQ((container.Resolve<int, Egg>()), 2);
    EXPECT_THROW(container.Resolve<int>(), InjectionError);
    EXPECT_THROW(container.Resolve<Journal>(), InjectionError);
}

TEST_F(Injection, CirclesDoubleBindingsAndUndeclaredSignalsAreErrors) {
    Container container;
    container.BindSingle<Hen, Egg>();
    container.BindSingle<Egg, Hen>();
    EXPECT_THROW(container.Resolve<Hen>(), InjectionError);
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template types.
    EXPECT_THROW((container.BindSingle<Hen, Egg>()), InjectionError);
    EXPECT_THROW(InstallSignalBus(container).Fire(1), InjectionError);
}

}  // namespace
}  // namespace engine
