/*
 * Drives touches through a whole playthrough and checks what they become: drag fractions, points
 * on a plane before the camera, a physics drag, or a haptic. Presses are given as fractions of the
 * screen or aimed at an object, so the same steps work at any screen size.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "game/shell/input/camera_plane.h"
#include "game/shell/input/drag_rigidbody.h"
#include "tests/game/game_test.h"

namespace playtest {
namespace {

TEST(Input, DragsAreFractionsOfTheScreenAlsoAfterAResize) {
    Playthrough game("AdScene");
    for (const Vec2& size : {Vec2{540, 960}, Vec2{1080, 2520}}) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        game.Press(game.ScreenPoint(0.25f, 0.5f));
        EXPECT_EQ(InputHandler::instance().DragDelta(), Vec2{0});
        game.MoveTo(game.ScreenPoint(0.75f, 0.25f));
        // Going from (0.25, 0.5) to (0.75, 0.25) gives +0.5 in x and +0.25 in y: a falling y of
        // ScreenPoint counts as a positive drag. The move is 270 pixels wide on the first screen
        // and 540 on the second, yet the fraction must be the same.
        EXPECT_EQ(InputHandler::instance().DragDelta(), Vec2(0.5f, 0.25f));
        game.Release();
        EXPECT_EQ(InputHandler::instance().DragDelta(), Vec2{0});

        const Vec3 point = CameraPlane::ScreenToWorldPlanePoint(*Camera::Main(), 4, {100, 700, 0});
        // A round trip: the point lies on the plane at distance 4, so projecting it back returns
        // the same pixel with 4 as its depth.
        EXPECT_TRUE(IsNear(Camera::Main()->WorldToScreenPoint(point), {100, 700, 4}, 0.05f));
    }
}

TEST(Input, OnlyInteractiveBodiesAreDraggedAndTheJointGoesWithItsLevel) {
    Playthrough game("AdScene");
    Scene& level = *Scenes::Find("AdScene");
    Object& ball = level.Create("Ball", Camera::Main()->ViewportToWorldPoint({0.5f, 0.5f, 3}));
    ball.Add<SphereCollider>(0.2f);
    // Without gravity the ball stays at the screen's centre, where both presses are aimed.
    ball.Add<Rigidbody>().useGravity = false;
    level.Create("Hand").Add<DragRigidbody>().check = true;

    game.Press(game.ScreenCentre());
    // The state shows that the press did reach the game, so the missing joint object is due to the
    // ball's layer and not to a lost touch.
    EXPECT_EQ(game.State(), GameState::GamePlay);
    EXPECT_EQ(Scenes::FindObject("Attachment Point"), nullptr);

    ball.layer = LayerNamed("Interactive");
    const Vec2 destination = game.ScreenPoint(0.7f, 0.3f);
    game.Press(game.ScreenCentre());
    game.MoveTo(destination, 0.3f);
    game.Wait(2);
    EXPECT_LT(glm::distance(game.ScreenPointOf(ball), destination), 20);
    // The finger is still down here, so the joint has to go with the level and not through a
    // release.
    Scenes::Unload("AdScene");
    game.Step();
    EXPECT_EQ(Scenes::FindObject("Attachment Point"), nullptr);
}

TEST(Haptics, PlayOnAnIPhoneWhoseSettingIsNotOff) {
    // Each row holds the platform, the stored VibrationState and the number of haptics expected.
    // The 7 shows that a stored value other than 1 need not be 0 to let them play.
    const std::tuple<Platform, int, int> cases[] = {{Platform::IPhone, 0, 1},
                                                    {Platform::IPhone, 7, 1},
                                                    {Platform::IPhone, 1, 0},
                                                    {Platform::Android, 0, 0}};
    for (const auto& [platform, setting, expected] : cases) {
        Playthrough game("Test", {.stored = {{"VibrationState", setting}}});
        Device::Info().platform = platform;
        int played = 0;
        Device::OnHaptic().Add(Scenes::Persistent(),
                               [&](HapticPreset preset) { played += preset == HapticPreset::Success; });
        game.TapButton("VibrateButton");
        EXPECT_EQ(played, expected);
    }
}

}  // namespace
}  // namespace playtest
