#include "game/shell/ui/ui_manager.h"

#include <algorithm>

#include "game/shell/flow/game_manager.h"
#include "game/shell/ui/scale_in.h"
#include "game/shell/ui/shell_tweens.h"

using namespace engine;

namespace {

// A result's button scales in this long after its panel.
constexpr float kButtonDelay = 2.5f;
constexpr float kConfettiSeconds = 1.1f;

}  // namespace

void UIManager::Initialize() {
    GameManager::instance().OnGameStateChanged.Add(*this, &UIManager::OnGameStateChanged);
    panels = {completePanel,   failPanel,           gameplayPanel, readyPanel,
              transitionPanel, transitionPanelLose, vipPanel};
    resultButtons = {winNoThxButton, failSkipButton};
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
            ShellTweens::StopEveryTween();
            ShowOnly(*completePanel, transitionPanel, winNoThxButton);
            winReward->SetActive(GameManager::instance().HasWonLevel());
            StartRoutine(PlayConfetti());
            break;
        case GameState::Fail:
            ShellTweens::StopEveryTween();
            ShowOnly(*failPanel, transitionPanelLose, failSkipButton);
            break;
    }
}

void UIManager::ShowOnly(PanelBase& panel, const Ref<PanelBase>& backdrop, const Ref<Object>& button) {
    // Each state sets every panel and the other result's button afresh, since a result stops the fades of the
    // states before it half-way.
    for (const Ref<PanelBase>& each : panels) {
        if (each == &panel || each == backdrop) {
            each->Appear();
        } else {
            each->Disappear();
        }
    }
    for (const Ref<Object>& resultButton : resultButtons) {
        if (resultButton != button) HideAtOnce(*resultButton);
    }
    // A second result leaves its button as it stands once that shows or is on its way.
    const bool isOnItsWay = button && (IsShowing(*button) || ShellTweens::IsRunning(*button));
    if (button && !isOnItsWay) ScaleInAfter(*button, kButtonDelay);
}

Routine UIManager::PlayConfetti() {
    fxCam->SetEnabled(true);
    confetti->Play();
    co_await Seconds(kConfettiSeconds);
    fxCam->SetEnabled(false);
}
