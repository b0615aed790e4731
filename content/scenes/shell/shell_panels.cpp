#include "content/scenes/shell/shell_panels.h"

#include "content/scenes/shell/backdrops.h"
#include "content/scenes/shell/panel_layouts.h"
#include "game/shell/levels/level_manager.h"
#include "game/shell/levels/vip_scene.h"
#include "game/shell/ui/loading_screen.h"
#include "game/shell/ui/ui_manager.h"

namespace content::screens {

using namespace engine;

namespace {

// How far the shine turns in one loop of three seconds, and the spinner in one of half a second.
constexpr float kShineTurn = -60;
constexpr float kSpinnerTurn = -170;

template <class PanelType>
PanelType& AddHiddenPanel(Object& canvas, std::string name) {
    Object& object = AddRect(canvas, std::move(name));
    auto& group = object.Add<CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    auto& panel = object.Add<PanelType>();
    panel.canvasGrpup = group;
    return panel;
}

TransitionPanel& AddBackdropPanel(Object& canvas, std::string name, const BackdropLook& look) {
    auto& panel = AddHiddenPanel<TransitionPanel>(canvas, std::move(name));
    AddBackdrop(panel.GetObject(), look);
    return panel;
}

// An empty object whose rotation is the end of a turn.
Object& AddTurnTarget(Object& parent, float degrees) {
    Object& target = parent.Create("TurnTarget");
    target.SetLocalEulerAngles({0, 0, degrees});
    return target;
}

// Every button of the result panels acts through the one gate that knows whether the level on show was left.
void PressThroughGate(Button& button, LevelManager& levels, ResultButton press) {
    button.onClick.Add(levels, [&levels, press] { levels.PressResultButton(press); });
}

void AddWinPanel(Object& canvas, UIManager& ui, LevelManager& levels) {
    ui.completePanel = AddHiddenPanel<CompletePanel>(canvas, "CompletePanel");
    const WinLayout layout = LayOutWin(ui.completePanel->GetObject());
    PressThroughGate(layout.next, levels, ResultButton::Next);
    ui.winNoThxButton = layout.next.GetObject();
    ui.winReward = layout.reward;
    ui.winNoThxButton->SetLocalScale(0);
}

// A free retry brings a VIP level's offer back, while the rewarded one spends it for good.
std::string VideoRetryNote(const LevelAsset& entry) {
    return entry.isVipScene && entry.HasVipUnlocked() == 0 ? "👑 Unlock for good" : "💖 Support us";
}

void AddFailPanel(Object& canvas, UIManager& ui, LevelManager& levels) {
    ui.failPanel = AddHiddenPanel<FailPanel>(canvas, "FailPanel");
    const FailLayout layout = LayOutFail(ui.failPanel->GetObject());
    for (const auto& [button, press] :
         {std::pair(&layout.retry, ResultButton::Retry), std::pair(&layout.videoRetry, ResultButton::Restart),
          std::pair(&layout.videoNext, ResultButton::VipNext), std::pair(&layout.skip, ResultButton::Skip)}) {
        PressThroughGate(*button, levels, press);
    }

    levels.OnSceneLoadingComplete.Add(
        ui, [&levels, &note = layout.videoRetryNote] { note.text = VideoRetryNote(levels.CurrentEntry()); });
    ui.failSkipButton = layout.skip.GetObject();
    ui.failSkipButton->SetLocalScale(0);
}

void AddVipPanel(Object& canvas, UIManager& ui, VipScene& vip) {
    ui.vipPanel = AddHiddenPanel<VipPanel>(canvas, "VipPanel");
    const VipLayout layout = LayOutVip(ui.vipPanel->GetObject());
    layout.play.onClick.Add(vip, &VipScene::PlayNow);
    layout.noThanks.onClick.Add(vip, &VipScene::NoThx);
    vip.promotionalText = layout.promotion;
    vip.levelImg = layout.picture;
    vip.shine = layout.shine;
    vip.shinePos = AddTurnTarget(ui.vipPanel->GetObject(), kShineTurn);
    vip.noThxButton = layout.noThanks.GetObject();
    vip.noThxButton->SetLocalScale(0);
}

}  // namespace

void AddPanels(Scene& scene, int sortOrder, const PanelOwners& owners) {
    Object& canvas = MakeScreenCanvas(scene.Create("Panels"), sortOrder);
    UIManager& ui = owners.ui;
    // These two stay empty: while a level is played, the screen under the top strip is its own.
    ui.readyPanel = AddHiddenPanel<ReadyPanel>(canvas, "ReadyPanel");
    ui.gameplayPanel = AddHiddenPanel<GameplayPanel>(canvas, "GameplayPanel");
    ui.transitionPanel = AddBackdropPanel(canvas, "WinBackdrop", WinLook());
    ui.transitionPanelLose = AddBackdropPanel(canvas, "FailBackdrop", FailLook());
    AddWinPanel(canvas, ui, owners.levels);
    AddFailPanel(canvas, ui, owners.levels);
    AddVipPanel(canvas, ui, owners.vip);
}

void AddLoadingOverlay(Scene& scene, int sortOrder) {
    Object& canvas = MakeScreenCanvas(scene.Create("LoadingOverlay"), sortOrder);
    auto& group = canvas.Add<CanvasGroup>();
    group.blocksRaycasts = false;

    auto& overlay = canvas.Add<LoadingScreen>();
    overlay.loadingScreen = group;
    overlay.loadingImg = LayOutLoading(canvas).spinner;
    overlay.TurPos = AddTurnTarget(canvas, kSpinnerTurn);
}

}  // namespace content::screens
