#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/render/quality.h"
#include "game/shell/levels/level_asset.h"

namespace content {

// The uses of the mesh shaders that each scene draws, as data/shader_uses.json lists them at each quality,
// for the renderer to prepare before a level shows.
class ShaderUseLists {
public:
    // Reads the lists of both qualities, so that a fault in either is found before anything opens. Throws
    // std::runtime_error, naming the file and the place in it, if the file is faulty.
    static ShaderUseLists Load();

    // The uses listed for that scene at that quality, in their order. None if the scene is not listed.
    const std::vector<std::string>& Of(const std::string& scene, engine::Quality quality) const;
    // Those of the level at `levelIndex` in the list, the index wrapping round the list.
    const std::vector<std::string>& OfLevel(std::span<const LevelAsset> levels, int levelIndex,
                                            engine::Quality quality) const;

private:
    // Scene name to uses, indexed by quality.
    std::array<std::map<std::string, std::vector<std::string>>, 2> lists;
};

// Adds to data/shader_uses.json the uses that the scene drew and the file lacks, after those it has. Several
// programs may call it at once.
void ListShaderUses(const std::string& scene, engine::Quality quality, const std::vector<std::string>& drawn);

}  // namespace content
