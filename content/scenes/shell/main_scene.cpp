#include "content/art/widgets/bars.h"
#include "content/scenes/framework/framework_objects.h"
#include "content/scenes/shell/backdrops.h"
#include "content/scenes/shell/shell_scenes.h"
#include "game/shell/loading/loading_scene_handler.h"
#include "game/shell/loading/progress_bar.h"
#include "game/shell/loading/progress_bar_shine_effect.h"

namespace content {

using namespace engine;
namespace loading = PelkoGames::Framework::UI;

namespace {

void AddShine(Object& bar) {
    // The window stops short of the bar's round ends, which the shine's corners would stick out of.
    Object& window = AddRect(bar, "ShineWindow", Stretched(14, 3));
    window.Add<ClipRect>();
    Image& shine = AddPanel(window, "Shine", {.size = {26, 70}}, {.blur = 12});
    shine.color.a = 0.45f;
    shine.GetObject().SetLocalEulerAngles({0, 0, -22});
    shine.GetObject().Add<loading::ProgressBarShineEffect>();
}

void AddLoadingScreen(Scene& scene) {
    // It lies over the game scene's overlay, which it fades into.
    Object& canvas = MakeScreenCanvas(scene.Create("LoadingScreen"), sort_order::kLoading + 1);
    canvas.Add<CanvasGroup>();
    canvas.Add<loading::LoadingSceneHandler>().sceneToLoad = kGameSceneName;
    screens::AddTitleCard(canvas, "Loading...");

    const art::Bar bar = art::ProgressBar(
        canvas, {.placement = {.at = {0, -210}, .size = {360, 36}}, .tone = art::Tone::Gold});
    bar.root.Add<loading::ProgressBar>().filler = bar.fill;
    AddShine(bar.root);
}

}  // namespace

void BuildMainScene(Scene& scene) {
    AddFrameworkObjects(scene);
    AddLoadingScreen(scene);
}

}  // namespace content
