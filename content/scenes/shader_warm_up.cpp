#include "content/scenes/shader_warm_up.h"

#include <algorithm>
#include <set>

#include "engine/platform/files.h"
#include "sdk/json.h"

namespace content {

std::vector<std::string> ShaderUsesToWarm(std::span<const LevelAsset> levels, int levelIndex) {
    const sdk::Json file = sdk::LoadJson(engine::AssetFolder() / "shader_uses.json");
    std::vector<std::string> uses;
    std::set<std::string> met;
    const auto addUsesOf = [&](const std::string& scene) {
        if (!file.contains(scene)) return;
        for (const std::string& use : file.at(scene).get<std::vector<std::string>>()) {
            if (met.insert(use).second) uses.push_back(use);
        }
    };
    const int count = static_cast<int>(levels.size());
    for (int step = 0; step < count; ++step) {
        const int index = ((levelIndex + step) % count + count) % count;
        addUsesOf(levels[static_cast<std::size_t>(index)].asset.sceneName);
    }
    for (const auto& [scene, sceneUses] : file.items()) addUsesOf(scene);
    return uses;
}

}  // namespace content
