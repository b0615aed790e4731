#include "game/shell/ui/ui_manager.h"

#include <algorithm>

#include "engine/tween/object_tweens.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/ui/loading_screen.h"

using namespace engine;

namespace {

constexpr float kButtonDelay = 2.5f;
constexpr float kConfettiSeconds = 1.1f;

}  // namespace

void UIManager::Initialize() {
    GameManager::instance().OnGameStateChanged.Add(*this, &UIManager::OnGameStateChanged);
    panels = {completePanel, failPanel, gameplayPanel, readyPanel, transitionPanel, transitionPanelLose};
    HideAllPanels();
}

void UIManager::HideAllPanels() {
    for (const Ref<PanelBase>& panel : panels) panel->Disappear();
    transitionPanel->Disappear();
    vipPanel->Disappear();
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
        case GameState::Vip:
            ShowPanel(*vipPanel);
            transitionPanel->Disappear();
            transitionPanelLose->Disappear();
            break;
        case GameState::Ready:
            ShowPanel(*readyPanel);
            transitionPanel->Disappear();
            winNoThxButton->SetLocalScale(0);
            failSkipButton->SetLocalScale(0);
            break;
        case GameState::GamePlay: ShowPanel(*gameplayPanel); break;
        case GameState::Complete:
            ShowResult(*transitionPanel, *completePanel, *winNoThxButton);
            StartRoutine(PlayConfetti());
            break;
        case GameState::Fail: ShowResult(*transitionPanelLose, *failPanel, *failSkipButton); break;
    }
}

void UIManager::ShowPanel(PanelBase& panel) {
    if (activePanel) activePanel->Disappear();
    panel.Appear();
    activePanel = panel;
}

void UIManager::ShowResult(PanelBase& backdrop, PanelBase& panel, Object& button) {
    // A level that ends at once must not leave the loading overlay standing over its result.
    LoadingScreen& overlay = *LoadingScreen::current;
    const bool wasOverlayFading = Tweens::IsTargetRunning(*overlay.loadingScreen);
    Tweens::KillAll();
    if (wasOverlayFading) overlay.LoadingGone();

    backdrop.Appear();
    ShowPanel(panel);
    TweenScale(button, 1, 0.3f).Ease(Ease::OutBack).Delay(kButtonDelay);
}

Routine UIManager::PlayConfetti() {
    fxCam->SetEnabled(true);
    confetti->Play();
    co_await Seconds(kConfettiSeconds);
    fxCam->SetEnabled(false);
}
