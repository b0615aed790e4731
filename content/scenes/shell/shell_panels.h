#pragma once

#include "engine/core/scene.h"

class LevelManager;
class UIManager;
class VipScene;

// Builds the full-screen panels and wires them to the managers. Each function makes a canvas of its own.
namespace content::screens {

struct PanelOwners {
    UIManager& ui;
    LevelManager& levels;
    VipScene& vip;
};

void AddPanels(engine::Scene& scene, int sortOrder, const PanelOwners& owners);
void AddLoadingOverlay(engine::Scene& scene, int sortOrder);

}  // namespace content::screens
