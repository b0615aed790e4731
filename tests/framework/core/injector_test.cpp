/*
 * Loads scenes that hold the framework's objects and counts how often an installer in them runs.
 * The count stays on the installer in its scene, where RunsIn reads it back after LoadNow. The
 * first test covers the scene that brings the framework up, the second a scene loaded while it is
 * already running.
 */
#include "content/scenes/framework/framework_objects.h"
#include "framework/core/startup/pelko_framework_injector.h"
#include "tests/framework/framework_test.h"

namespace framework {
namespace {

using namespace engine;
using Injector = FrameworkTest;

struct CountingInstaller : InstallerBehaviour {
    void InstallBindings(Container&) override { ++runs; }

    int runs = 0;
};

int RunsIn(const Scene& scene) {
    return scene.Root().FindInChildren<CountingInstaller>()->runs;
}

TEST_F(Injector, TakesOverTheFirstContextAndRunsEachInstallerOnce) {
    Prepare();
    const Scene& first = Scenes::LoadNow("First", [](Scene& scene) {
        content::AddFrameworkObjects(scene);
        auto& installer = scene.Root().FindChild("PelkoFrameworkInjector")->Add<CountingInstaller>();
        scene.Create("Context").Add<SceneContext>().installers = {installer};
        // Both contexts list the same installer, so a count of 2 would mean that the spare one ran
        // too.
        scene.Create("Spare").Add<SceneContext>().installers = {installer};
    });
    EXPECT_EQ(RunsIn(first), 1);
    EXPECT_EQ(log.Take(LogLevel::Warning, "First holds more than one scene context"), 1);
    EXPECT_EQ(&Host().GetScene(), &Scenes::Persistent());
    EXPECT_EQ(Host().GetObject().ChildCount(), 2);
}

TEST_F(Injector, InALaterSceneRunsOnlyAContextThatIsNotItsOwn) {
    Start();
    for (const bool sharesObject : {true, false}) {
        const Scene& later = Scenes::LoadNow("Later", [sharesObject](Scene& scene) {
            content::AddFrameworkObjects(scene);
            // With true the context sits on the injector's own object and is passed over; with
            // false it has a separate object and its installer runs.
            Object& holder =
                sharesObject ? *scene.Root().FindChild("PelkoFrameworkInjector") : scene.Create("Context");
            holder.Add<SceneContext>().installers = {holder.Add<CountingInstaller>()};
        });
        EXPECT_EQ(RunsIn(later), sharesObject ? 0 : 1);
    }
    // The framework objects that came with the later scenes must not leave a second handler
    // behind.
    EXPECT_EQ(Scenes::FindAll<PelkoFrameworkHandler>().size(), 1u);
}

}  // namespace
}  // namespace framework
