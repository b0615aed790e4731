/*
 * Assembles the scene that stays open around the levels: managers first, then cameras, then the
 * screen canvases. The order matters, because later steps are handed references to components that
 * earlier ones made, and the managers in turn are given the cameras, labels and particles they
 * drive. Canvases are stacked by sort order, not by the order in which they are created.
 */
#include "content/scenes/shell/confetti.h"
#include "content/scenes/shell/curtain.h"
#include "content/scenes/shell/shell_hud.h"
#include "content/scenes/shell/shell_panels.h"
#include "content/scenes/shell/shell_scenes.h"
#include "engine/camera/camera_brain.h"
#include "engine/ui/canvas.h"
#include "game/shell/data/currency_manager.h"
#include "game/shell/data/level_counter_controller.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/haptics/vibration_controller.h"
#include "game/shell/input/input_handler.h"
#include "game/shell/levels/level_manager.h"
#include "game/shell/levels/vip_scene.h"
#include "game/shell/ui/ui_manager.h"

namespace content {

using namespace engine;

namespace {

Camera& AddOverlayCamera(Scene& scene, std::string name) {
    auto& camera = scene.Create(std::move(name)).Add<Camera>();
    camera.isOverlay = true;
    return camera;
}

void AddCameras(Scene& scene, UIManager& ui) {
    Camera& effects = AddOverlayCamera(scene, "FxCamera");
    // Off until something needs the effects, though it already has its place in the main camera's
    // stack.
    effects.SetEnabled(false);
    ui.fxCam = effects;
    // This also narrows the camera's culling mask to the effects layer, and the main camera's mask
    // below is derived from that, so it has to come first.
    ui.confetti = screens::AddConfetti(effects);

    // Screen canvases need no camera, so this one joins the stack only when a level asks for it.
    Camera& overlay = AddOverlayCamera(scene, "UICamera");
    overlay.cullingMask = MaskOf(LayerNamed("UI"));
    ui.UICamera = overlay;

    Object& rig = scene.Create("MainCamera", {0, 1.5f, -5});
    auto& main = rig.Add<Camera>();
    // Everything but the effects layer. Without this the confetti would be drawn twice, once by
    // each camera.
    main.cullingMask = ~effects.cullingMask;
    main.overlayStack = {effects};
    rig.Add<CameraBrain>();
    ui.MainCamera = main;
}

}  // namespace

// Takes the levels by value and moves them into the level manager, which is their only holder in
// this scene.
void BuildGameScene(Scene& scene, std::vector<LevelAsset> levels) {
    auto& game = scene.Create("GameManager").Add<GameManager>();
    game.inputHandler = scene.Create("InputHandler").Add<InputHandler>();
    scene.Create("VibrationController").Add<VibrationController>();
    auto& currency = scene.Create("CurrencyManager").Add<CurrencyManager>();
    auto& vip = scene.Create("VipScene").Add<VipScene>();
    auto& ui = scene.Create("UIManager").Add<UIManager>();
    auto& levelManager = scene.Create("LevelManager").Add<LevelManager>();
    levelManager.levelAssets = std::move(levels);

    AddCameras(scene, ui);
    // From the bottom up: the level's number goes with its level, while the coins stay over the results.
    levelManager.levelCounterController = screens::AddLevelLabel(scene, sort_order::kShell);
    // One above the level's number and one below the panels, so it hides the number with the empty
    // stage but leaves the results in view.
    screens::AddCurtain(scene, sort_order::kShell + 1);
    screens::AddPanels(scene, sort_order::kShell + 2, {ui, levelManager, vip});
    screens::AddCoinsAndToggle(scene, sort_order::kShell + 3, currency);
    // The loading screen of the main scene sits one above this order, so it covers this overlay
    // until it has faded.
    screens::AddLoadingOverlay(scene, sort_order::kLoading);
}

}  // namespace content
