/*
 * Runs the main and game scenes against local services and plays them by tapping buttons by name.
 * The constructor starts the game, Tap and Wait drive it, and Wait also counts the frames that
 * show neither a level nor a covering screen.
 */
#include "content/scenes/shell/shell_scenes.h"

#include <gmock/gmock.h>

#include "content/scenes/framework/framework_objects.h"
#include "engine/platform/pointer.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/queries.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/haptics/vibration_button_controller.h"
#include "sdk/local/local_setup.h"
#include "tests/support/engine_test.h"

namespace content {
namespace {

using namespace engine;
using testing::Contains;

// The real first scene and game scene, with the test scene as the only level.
class ShellScenes : public testing::Test {
protected:
    ShellScenes() {
        InstallLocalServices();
        // The settings and the scene registrations come before the first load, so that they are in
        // place once the scenes run.
        sdk::LocalSetup::Current().remote["isAdsEnabled"] = "false";
        sdk::LocalSetup::Current().remote["IsAppRaterEnabled"] = "false";
        Scenes::Register(kTestSceneName, &BuildTestScene);
        Scenes::Register(kGameSceneName, [](Scene& scene) {
            BuildGameScene(scene, {{"test", {kTestSceneName}}});
        });
        Scenes::LoadNow(kMainSceneName, &BuildMainScene);
        // Gives the first scene time to lead on to the game scene, whose buttons the tests tap.
        Wait(8);
    }

    void Wait(float seconds) {
        for (float time = 0; time < seconds; time += kOneFrame) {
            app.Step(kOneFrame);
            // A scene that is found but has not finished loading counts as empty too.
            const bool isStageEmpty =
                Scenes::Find(kTestSceneName) == nullptr || !Scenes::Find(kTestSceneName)->IsLoaded();
            if (isStageEmpty && !VisibleScreenGraphics().coversScreen) ++bareFrames;
        }
    }

    void Tap(std::string_view name) {
        const Button* button = FindPressableButton(name);
        ASSERT_NE(button, nullptr) << name;
        Pointer::Press(*ScreenPositionOf(button->GetObject()));
        Pointer::Release();
        // One step lets the application act on the tap before the test looks at the outcome.
        Wait(kOneFrame);
    }

    LogWatch log;
    // Members are destroyed in reverse order, so the log watch is still there while the
    // application shuts down.
    Application app;
    int bareFrames = 0;
};

TEST_F(ShellScenes, NoFrameShowsTheEmptyStageThroughAFailARetryAndAWin) {
    Tap("FailButton");
    Tap("RetryButton");
    Wait(3);
    EXPECT_THAT(VisibleTexts(), Contains("Level 1"));

    Tap("CompleteButton");
    Wait(2.9f);
    Tap("NextButton");
    Wait(2);
    EXPECT_EQ(GameManager::instance().State(), GameState::Ready);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Level 2", "100", "Pick an ending"}));
    EXPECT_EQ(bareFrames, 0);
}

TEST_F(ShellScenes, TheVibrationToggleWorksFromUnderANotch) {
    Screen::SetSize(720, 1680);
    Screen::SetSafeArea({{0, 40}, {720, 1520}});
    Wait(0.1f);
    // On a screen 1680 high the button must come down to about 1500 to lie within the safe area.
    EXPECT_NEAR(ScreenPositionOf(*Scenes::FindObject("VibrationOnButton"))->y, 1500, 5);

    Tap("VibrationOnButton");
    EXPECT_FALSE(VibrationButtonController::DoesVibrate());
    Tap("VibrationOffButton");
    EXPECT_TRUE(VibrationButtonController::DoesVibrate());
}

}  // namespace
}  // namespace content
