#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "game/shell/levels/level_list.h"

namespace content {

struct MiniGameScene {
    // As the mini-game's namespace.
    std::string_view name;
    // Answers the scene's builder, having read first the files of data/ that it is built from: most scenes
    // read none. Throws std::runtime_error, naming the file and the place in it, if one is faulty.
    engine::Scenes::Builder (*prepareBuilder)();
    LevelTraits traits;
};

// The scenes that a run's levels play, by name, each ready to be built from what it read of data/.
using LevelScenes = std::map<std::string, engine::Scenes::Builder, std::less<>>;

// Every mini-game that has a scene, prototypes too.
std::span<const MiniGameScene> MiniGameScenes();
// Null if there is none of that name.
const MiniGameScene* FindMiniGameScene(std::string_view name);

// The shipped data/levels.json. Throws std::runtime_error if it is faulty.
std::vector<LevelAsset> ShippedLevelList();

// The builders of the scenes that these levels play, with the data files that those read, read here the one
// time that a run reads them: a file that changes or goes while the game runs cannot strand a level. Throws
// std::runtime_error, naming the file and the place in it, if one is faulty: the run should stop then, rather
// than leave the player on a level that cannot be built.
[[nodiscard]] LevelScenes ReadLevelScenes(std::span<const LevelAsset> levels);

// Makes the shell's scenes and the levels' scenes known to the engine, with these levels in the game scene.
void RegisterScenes(std::vector<LevelAsset> levels, LevelScenes levelScenes);

}  // namespace content
