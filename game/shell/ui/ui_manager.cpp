#include "game/shell/ui/ui_manager.h"

#include <algorithm>

#include "engine/tween/object_tweens.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/ui/loading_screen.h"

using namespace engine;

namespace {

// A result's button scales in this long after its panel.
constexpr float kButtonDelay = 2.5f;
constexpr float kButtonScaleSeconds = 0.3f;
constexpr float kConfettiSeconds = 1.1f;

}  // namespace

void UIManager::Initialize() {
    GameManager::instance().OnGameStateChanged.Add(*this, &UIManager::OnGameStateChanged);
    panels = {completePanel,   failPanel,           gameplayPanel, readyPanel,
              transitionPanel, transitionPanelLose, vipPanel};
    HideAllPanels();
}

void UIManager::HideAllPanels() {
    for (const Ref<PanelBase>& panel : panels) panel->Disappear();
}

void UIManager::SetOverlayCamera(Camera* camera, bool clearOverlayCameras) {
    const Ref<Camera> overlay = camera ? camera : UICamera;
    auto& stack = MainCamera->overlayStack;
    if (clearOverlayCameras) stack.clear();
    if (std::find(stack.begin(), stack.end(), overlay) == stack.end()) stack.push_back(overlay);
}

void UIManager::OnGameStateChanged(GameState state) {
    switch (state) {
        case GameState::Loading: break;
        case GameState::Vip: ShowOnly(*vipPanel); break;
        case GameState::Ready: ShowOnly(*readyPanel); break;
        case GameState::GamePlay: ShowOnly(*gameplayPanel); break;
        case GameState::Complete:
            StopEveryTween();
            ShowOnly(*completePanel, transitionPanel, winNoThxButton);
            StartRoutine(PlayConfetti());
            break;
        case GameState::Fail:
            StopEveryTween();
            ShowOnly(*failPanel, transitionPanelLose, failSkipButton);
            break;
    }
}

void UIManager::StopEveryTween() {
    Tweens::KillAll();
    // A level that ends at once must not leave the loading overlay standing over its result, nor one that
    // ends under the overlay leave its spinner still.
    LoadingScreen::current->Resume();
}

void UIManager::ShowOnly(PanelBase& panel, const Ref<PanelBase>& backdrop, const Ref<Object>& button) {
    // Each state sets every panel and button afresh, since a result stops the fades and scale-ins of the
    // states before it half-way.
    for (const Ref<PanelBase>& each : panels) {
        if (each == &panel || each == backdrop) {
            each->Appear();
        } else {
            each->Disappear();
        }
    }
    for (const Ref<Object>& resultButton : {winNoThxButton, failSkipButton}) {
        Tweens::KillTarget(*resultButton);
        resultButton->SetLocalScale(0);
    }
    if (button) TweenScale(*button, 1, kButtonScaleSeconds).Ease(Ease::OutBack).Delay(kButtonDelay);
}

Routine UIManager::PlayConfetti() {
    fxCam->SetEnabled(true);
    confetti->Play();
    co_await Seconds(kConfettiSeconds);
    fxCam->SetEnabled(false);
}
