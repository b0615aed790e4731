#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "game/shell/levels/level_list.h"

namespace content {

struct MiniGameScene {
    // As the mini-game's namespace.
    std::string_view name;
    void (*build)(engine::Scene&);
    LevelTraits traits;
};

// Every mini-game that has a scene, prototypes too.
std::span<const MiniGameScene> MiniGameScenes();
// Null if there is none of that name.
const MiniGameScene* FindMiniGameScene(std::string_view name);

// The shipped data/levels.json. Throws std::runtime_error if it is faulty.
std::vector<LevelAsset> ShippedLevelList();

// Makes every scene of the game known to the engine, with these levels in the game scene.
void RegisterScenes(std::vector<LevelAsset> levels);

}  // namespace content
