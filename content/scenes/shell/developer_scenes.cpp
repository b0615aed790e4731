/*
 * Builds two small scenes from the shell's own backdrops: one with a button for each way to end a
 * level and one to vibrate, the other a title card beside an AdScene component.
 */
#include "content/art/widgets/buttons.h"
#include "content/scenes/shell/backdrops.h"
#include "content/scenes/shell/shell_scenes.h"
#include "game/shell/testing/ad_scene.h"
#include "game/shell/testing/test.h"

namespace content {

using namespace engine;

void BuildTestScene(Scene& scene) {
    using MiniGames::Test::Test;
    auto& test = scene.Create("Test").Add<Test>();
    Object& canvas = MakeScreenCanvas(scene.Create("Canvas"));
    // Goes in first, being opaque. Its two emoji alternate over the ornaments, so the wrenches
    // line the left edge and the test tubes the right.
    screens::AddBackdrop(canvas, {art::palette::kTeal, art::palette::kNavy, 0.15f, {"🔧", "🧪"}});
    art::Label(canvas, "Pick an ending", {.at = {0, 220}}, 46);

    // Each click is bound to the Test component above, which therefore has to exist before the
    // buttons.
    art::TextButton(canvas, "CompleteButton", "Complete", {.at = {0, 90}})
        .onClick.Add(test, &Test::CompleteButton);
    art::TextButton(canvas, "FailButton", "Fail", {.at = {0, -20}}, art::Tone::Red)
        .onClick.Add(test, &Test::FailButton);
    art::TextButton(canvas, "VibrateButton", "Vibrate", {.at = {0, -130}}, art::Tone::Blue)
        .onClick.Add(test, &Test::Vibrate);
}

void BuildAdScene(Scene& scene) {
    scene.Create("AdScene").Add<MiniGames::AdScene::AdScene>();
    screens::AddTitleCard(MakeScreenCanvas(scene.Create("Canvas")), "Can you get away with it?");
}

}  // namespace content
