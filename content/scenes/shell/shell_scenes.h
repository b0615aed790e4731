#pragma once

#include <vector>

#include "engine/core/scene.h"
#include "game/shell/levels/level_asset.h"

namespace content {

inline constexpr const char* kMainSceneName = "PelkoMainScene";
inline constexpr const char* kGameSceneName = "GameScene";
inline constexpr const char* kTestSceneName = "Test";
inline constexpr const char* kAdSceneName = "AdScene";

// The first scene: the framework's objects, and the loading screen that goes on to the game scene.
void BuildMainScene(engine::Scene& scene);

// Stays for the whole run: the managers, the cameras, and the interface around the levels.
void BuildGameScene(engine::Scene& scene, std::vector<LevelAsset> levels);

// A level of three buttons, which win, lose and vibrate.
void BuildTestScene(engine::Scene& scene);

// A title card to record advertisements against. It never ends, so it cannot be in the level list.
void BuildAdScene(engine::Scene& scene);

}  // namespace content
