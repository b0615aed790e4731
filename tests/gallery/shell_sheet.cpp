/*
 * Plays one scripted pass through the game's shell, from the start through a failed level, a retry
 * and a win to the VIP offer, and saves a picture at each stop. StartGame builds the main scene
 * and registers the scenes that it leads to; DrawShell then alternates waits, taps and shots. Each
 * step relies on the state that the one before it left, so the order and the waits belong
 * together.
 */
#include <fmt/format.h>

#include "content/scenes/framework/framework_objects.h"
#include "content/scenes/shell/shell_scenes.h"
#include "engine/platform/pointer.h"
#include "engine/ui/queries.h"
#include "sdk/local/local_setup.h"
#include "tests/gallery/studio.h"

namespace gallery {
namespace {

using namespace engine;

void StartGame(Scene& mainScene) {
    content::InstallLocalServices();
    sdk::LocalSetup::Current().remote["isAdsEnabled"] = "false";
    sdk::LocalSetup::Current().remote["IsAppRaterEnabled"] = "false";
    Scenes::Register(content::kTestSceneName, &content::BuildTestScene);
    Scenes::Register(content::kGameSceneName, [](Scene& scene) {
        const SceneField level{content::kTestSceneName};
        // Both levels load the same test scene; the second differs only in its VIP data.
        content::BuildGameScene(
            scene, {{"plain", level}, {"vip", level, true, "A date on a yacht!", Sprite::Emoji("🛥️")}});
    });
    content::BuildMainScene(mainScene);
}

// Waits for the button to come up, and taps it.
void Tap(Studio& studio, std::string_view name) {
    // Gives up after 100 steps of 0.1 s, which is ten seconds of game time. The button is looked
    // up again afterwards because the loop also ends when the tries run out.
    for (int tries = 0; tries < 100 && !FindPressableButton(name); ++tries) studio.Step(0.1f);
    const Button* button = FindPressableButton(name);
    if (!button) throw std::runtime_error(fmt::format("{} never came up.", name));
    Pointer::Press(*ScreenPositionOf(button->GetObject()));
    Pointer::Release();
    studio.Step(1.0f / 60);
}

void DrawShell(Studio& studio) {
    studio.Open(&StartGame);
    studio.Step(0.2f);
    studio.SaveShot("shell_start");
    studio.Step(6);
    Tap(studio, "VibrationOnButton");
    studio.SaveShot("shell_level");

    Tap(studio, "FailButton");
    studio.Step(3);
    studio.SaveShot("shell_fail");
    Tap(studio, "RetryButton");
    studio.Step(1);
    studio.SaveShot("shell_loading");

    studio.Step(2);
    Tap(studio, "CompleteButton");
    // The waits add up: 0.15 s is 9 frames and 0.35 s another 21, so the confetti shot comes half
    // a second after the tap's own frame, and the next one at 2.9 s.
    studio.Step(0.15f);
    studio.SaveShot("shell_win_fading");
    studio.Step(0.35f);
    studio.SaveShot("shell_win_confetti");
    studio.Step(2.4f);
    studio.SaveShot("shell_win");
    studio.Step(6);
    studio.SaveShot("shell_vip");
}

const Sheet kShell("shell", "The loading screens and the win, fail and VIP panels", &DrawShell);

}  // namespace
}  // namespace gallery
