#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/quality.h"
#include "game/shell/levels/level_asset.h"

namespace content {

// The uses of the mesh shaders that the level at `levelIndex` in the list draws at that quality, the index
// wrapping round the list, for the renderer to prepare before the level shows. Throws if the file is faulty.
std::vector<std::string> LevelShaderUses(std::span<const LevelAsset> levels, int levelIndex,
                                         engine::Quality quality);

// The uses that data/shader_uses.json holds for one scene at that quality, in their order. Throws if the
// file is faulty.
std::vector<std::string> ListedShaderUses(const std::string& scene, engine::Quality quality);

// Adds to data/shader_uses.json the uses that the scene drew and the file lacks, after those it has. Several
// programs may call it at once.
void ListShaderUses(const std::string& scene, engine::Quality quality, const std::vector<std::string>& drawn);

}  // namespace content
