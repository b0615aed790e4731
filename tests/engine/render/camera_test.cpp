/*
 * A camera's conversions between world, screen and viewport are checked against one another, so an
 * error in one of them shows as a disagreement.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenPointsRaysAndTheProjectionAgree) {
    auto& camera = scene.Create("Camera", {1, 3, -5}).Add<Camera>();
    camera.GetObject().LookAt({0, 1, 0});
    const Vec3 point{0.7f, 1.9f, 0.4f};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_TRUE(IsNear(camera.ScreenToWorldPoint(onScreen), point));

        const Ray ray = camera.ScreenPointToRay(onScreen);
        EXPECT_TRUE(IsNear(ray.At(glm::distance(ray.origin, point)), point));

        const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);
        // Dividing by w gives -1 to 1, which is moved to 0 to 1 and scaled to the screen's size.
        EXPECT_TRUE(
            IsNear({(Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size(), onScreen.z}, onScreen, 0.01f));
    }
}

TEST_F(CameraTest, ATallerScreenKeepsTheWidthOfTheFrame) {
    const auto& camera = scene.Create("Camera").Add<Camera>();
    const Vec3 corner = camera.ViewportToWorldPoint({1, 1, 4});
    Screen::SetSize(540, 1200);
    // The old frame now fills the middle 960 of 1200, or 80% of the height, so its top lies at 0.5
    // + 0.4 = 0.9.
    EXPECT_TRUE(IsNear(camera.WorldToViewportPoint(corner), {1, 0.9f, 4}));
}

}  // namespace
}  // namespace engine
