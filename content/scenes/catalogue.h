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
    // Reads the files of data/ that `build` reads, and throws as `build` would. Null if it reads none.
    void (*readData)() = nullptr;
};

// Every mini-game that has a scene, prototypes too.
std::span<const MiniGameScene> MiniGameScenes();
// Null if there is none of that name.
const MiniGameScene* FindMiniGameScene(std::string_view name);

// The shipped data/levels.json. Throws std::runtime_error if it is faulty.
std::vector<LevelAsset> ShippedLevelList();

// Reads the data files of the scenes that these levels play, as their loads will. Throws std::runtime_error,
// naming the file and the place in it, if one is faulty: the run should stop then, rather than leave the
// player on a level that cannot be built.
void CheckLevelData(std::span<const LevelAsset> levels);

// Makes every scene of the game known to the engine, with these levels in the game scene.
void RegisterScenes(std::vector<LevelAsset> levels);

}  // namespace content
