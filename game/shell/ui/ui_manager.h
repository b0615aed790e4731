#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "game/shell/core/game_state.h"
#include "game/shell/core/mono_singleton.h"
#include "game/shell/ui/panels.h"

// Swaps the panels as the game state changes.
class UIManager : public MonoSingleton<UIManager> {
public:
    // The backdrops of a win and of a fail.
    engine::Ref<TransitionPanel> transitionPanel;
    engine::Ref<TransitionPanel> transitionPanelLose;
    engine::Ref<CompletePanel> completePanel;
    engine::Ref<FailPanel> failPanel;
    engine::Ref<GameplayPanel> gameplayPanel;
    engine::Ref<ReadyPanel> readyPanel;
    engine::Ref<VipPanel> vipPanel;
    // These scale in a while after the result.
    engine::Ref<engine::Object> failSkipButton;
    engine::Ref<engine::Object> winNoThxButton;
    // The coins that a win pays, shown only when the win on show paid them.
    engine::Ref<engine::Object> winReward;
    engine::Ref<engine::ParticleSystem> confetti;
    engine::Ref<engine::Camera> fxCam;
    engine::Ref<engine::Camera> UICamera;
    engine::Ref<engine::Camera> MainCamera;

    void Initialize();
    void HideAllPanels();
    // Stacks a camera, or the UICamera if none is given, over the main one; never twice.
    void SetOverlayCamera(engine::Camera* camera, bool clearOverlayCameras);

private:
    void OnGameStateChanged(GameState state);
    // Shows the panel and the backdrop, hides every other panel, and scales the result's button in, if any.
    void ShowOnly(PanelBase& panel, const engine::Ref<PanelBase>& backdrop = nullptr,
                  const engine::Ref<engine::Object>& button = nullptr);
    engine::Routine PlayConfetti();

    // Every panel, the VIP offer's too.
    std::vector<engine::Ref<PanelBase>> panels;
    // The buttons that scale in after a result.
    std::vector<engine::Ref<engine::Object>> resultButtons;
};
