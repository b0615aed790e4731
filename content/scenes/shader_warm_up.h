#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/shell/levels/level_asset.h"

namespace content {

// The uses of the mesh shaders that the levels draw, for the renderer to prepare at start-up: from the
// shipped data/shader_uses.json, those of the level at `levelIndex` in the list first, then those of the
// levels after it, and last those of the scenes that the list leaves out. Throws if the file is faulty.
std::vector<std::string> ShaderUsesToWarm(std::span<const LevelAsset> levels, int levelIndex);

}  // namespace content
