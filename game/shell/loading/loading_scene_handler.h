#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "game/shell/loading/progress_bar.h"

namespace PelkoGames::Framework::UI {

// Shows the framework's start-up on the first scene's bar, then loads the game scene, fades out and unloads
// its own. Its object has a CanvasGroup, and a ProgressBar among its children.
class LoadingSceneHandler : public engine::Behaviour {
public:
    std::string sceneToLoad;

    void UpdatePelkoFrameworkProgress(float percentage);

private:
    void Start() override;
    engine::Routine Load();
    engine::Routine FadeOut();
    ProgressBar& Bar();

    engine::Ref<ProgressBar> progressBar;
};

}  // namespace PelkoGames::Framework::UI
