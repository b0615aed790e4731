/*
 * Runs the first scene as one routine: it waits for the framework, loads the game scene beside
 * this one, lets the open scenes settle, fades out and unloads its own scene. The framework's
 * progress arrives through an event and the scene's by polling, and both go to the same bar, each
 * in its own stretch.
 */
#include "game/shell/loading/loading_scene_handler.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "framework/core/pelko_framework.h"

using namespace engine;
using namespace framework;

namespace PelkoGames::Framework::UI {
namespace {

// Where on the bar the framework's start-up and the game scene's load end.
constexpr float kFrameworkDone = 0.5f;
constexpr float kSceneDone = 0.8f;
constexpr int kSettlingFrames = 10;
constexpr float kFadePerSecond = 2;

bool AreAllScenesLoaded() {
    const std::vector<Scene*> scenes = Scenes::Open();
    return std::all_of(scenes.begin(), scenes.end(), [](const Scene* scene) { return scene->IsLoaded(); });
}

}  // namespace

void LoadingSceneHandler::Start() {
    StartRoutine(Load());
}

// Half of the framework's start-up aims the bar at 0.25, as its stretch runs from 0 to 0.5.
void LoadingSceneHandler::UpdatePelkoFrameworkProgress(float percentage) {
    Bar().UpdateProgress(percentage, 0, kFrameworkDone);
}

Routine LoadingSceneHandler::Load() {
    Progress& progress = PelkoFramework::frameworkHandler->LoadingProgress();
    // Subscribed before the wait, so that progress reported during it reaches the bar.
    progress.ProgressChanged.Add(*this, &LoadingSceneHandler::UpdatePelkoFrameworkProgress);
    co_await Until([] { return PelkoFramework::frameworkHandler->IsInitialized(); });

    const Ref<Scene> scene = Scenes::LoadAdditive(sceneToLoad);
    while (!scene->IsLoaded()) {
        // A scene load at 0.5 aims at 0.5 + 0.3 * 0.5 = 0.65.
        Bar().UpdateProgress(scene->LoadProgress(), kFrameworkDone, kSceneDone);
        co_await NextFrame();
    }
    // The frames come before the check so that scenes opened meanwhile are in the list it walks.
    co_await Frames(kSettlingFrames);
    co_await Until(&AreAllScenesLoaded);

    co_await FadeOut();
    // Comes last, since this object and its routine belong to the scene that goes.
    Scenes::Unload(GetScene().Name());
}

Routine LoadingSceneHandler::FadeOut() {
    auto& group = GetObject().Get<CanvasGroup>();
    while (group.alpha > 0) {
        // Unscaled time keeps the fade going at a time scale of 0. From an alpha of 1 it takes
        // half a second, and the max stops the last step at 0.
        group.alpha = std::max(0.0f, group.alpha - kFadePerSecond * Time::UnscaledDelta());
        co_await NextFrame();
    }
}

ProgressBar& LoadingSceneHandler::Bar() {
    if (!progressBar) progressBar = GetObject().FindInChildren<ProgressBar>();
    return *progressBar;
}

}  // namespace PelkoGames::Framework::UI
