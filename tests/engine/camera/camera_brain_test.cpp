/*
 * Checks where a camera brain puts its camera when virtual cameras are switched, cut short, or
 * follow a target. The fixture's first step cuts to the first camera, so that the switches in the
 * tests start from a settled view.
 */
#include "engine/camera/camera_brain.h"

#include "engine/render/camera.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class CameraBrainTest : public EngineTest {
protected:
    CameraBrainTest() {
        second.SetEnabled(false);
        second.fieldOfView = 20;
        Step();
    }

    void Switch(VirtualCamera& from, VirtualCamera& to) {
        from.SetEnabled(false);
        to.SetEnabled(true);
    }

    Object& rig = scene.Create("Camera");
    Camera& camera = rig.Add<Camera>();
    CameraBrain& brain = rig.Add<CameraBrain>();
    VirtualCamera& first = scene.Create("First", {0, 2, 0}).Add<VirtualCamera>();
    VirtualCamera& second = scene.Create("Second", {10, 2, 0}).Add<VirtualCamera>();
};

TEST_F(CameraBrainTest, CutsToTheFirstCameraAndBlendsToTheNext) {
    EXPECT_TRUE(IsNear(rig.Position(), {0, 2, 0}));
    Switch(first, second);
    Wait(0.5f);
    // Halfway through the blend x lies midway between 0 and 10.
    EXPECT_TRUE(IsNear(rig.Position(), {5, 2, 0}));
    EXPECT_NEAR(camera.fieldOfView, 30, 0.01f);

    Wait(0.6f);
    // With the blend over, a change to the live camera shows in the next frame, unblended.
    second.fieldOfView = 22;
    Step();
    EXPECT_TRUE(IsNear(rig.Position(), {10, 2, 0}));
    EXPECT_EQ(camera.fieldOfView, 22);
}

TEST_F(CameraBrainTest, CutsToACameraOfAnotherScene) {
    Scenes::LoadNow("Level", [](Scene& level) { level.Create("Shot", {0, 9, 0}).Add<VirtualCamera>(); });
    Step();
    EXPECT_TRUE(IsNear(rig.Position(), {0, 9, 0}));
}

TEST_F(CameraBrainTest, ABlendThatIsCutShortGoesOnFromWhereItWas) {
    Switch(first, second);
    Wait(0.5f);
    Switch(second, first);
    Step();
    EXPECT_TRUE(IsNear(rig.Position(), {5, 2, 0}, 0.05f));
}

TEST_F(CameraBrainTest, FollowsAlongTheChosenAxesAndOutlivesItsTarget) {
    Object& runner = scene.Create("Runner", {0, 0, 4});
    // The camera starts 4 behind the runner and keeps that along z only: 14 - 4 = 10, with x and y
    // unchanged. From there the runner is off by (3, 0, 4), which has length 5 and gives the
    // direction (0.6, 0, 0.8).
    first.FollowFromHere(runner);
    first.followAxes = {0, 0, 1};
    first.lookAt = runner;
    runner.SetPosition({3, 2, 14});
    Step();
    EXPECT_TRUE(IsNear(rig.Position(), {0, 2, 10}));
    EXPECT_TRUE(IsNear(rig.Forward(), {0.6f, 0, 0.8f}));

    runner.Destroy();
    Step(2);
    EXPECT_TRUE(IsNear(rig.Position(), {0, 2, 10}));
}

}  // namespace
}  // namespace engine
