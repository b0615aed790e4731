#include "content/scenes/shader_warm_up.h"

#include <algorithm>
#include <map>

#include "engine/core/maths.h"
#include "engine/platform/atomic_write.h"
#include "engine/platform/file_lock.h"
#include "engine/platform/folders.h"
#include "sdk/json.h"

namespace content {
namespace {

// A scene's uses are grouped by quality, since each quality compiles its own.
constexpr std::string_view QualityKey(engine::Quality quality) {
    return quality == engine::Quality::Full ? "full" : "fast";
}

constexpr std::size_t Position(engine::Quality quality) {
    return static_cast<std::size_t>(quality);
}

std::filesystem::path ListFile() {
    return engine::AssetFolder() / "shader_uses.json";
}

// Scene name to uses, at one quality.
using UseLists = std::map<std::string, std::vector<std::string>>;

// Read place by place, so that a fault is named with the file and the place in it.
UseLists ListsOf(const sdk::Json& file, engine::Quality quality) {
    const sdk::JsonPlace scenes = sdk::JsonPlace(file, ListFile().string())[QualityKey(quality)];
    UseLists lists;
    if (scenes.IsNull()) return lists;
    for (const std::string& scene : scenes.MemberNames()) {
        std::vector<std::string>& uses = lists[scene];
        for (const sdk::JsonPlace& use : scenes[scene].Elements()) uses.push_back(use.String());
    }
    return lists;
}

}  // namespace

ShaderUseLists ShaderUseLists::Load() {
    const sdk::Json file = sdk::LoadJson(ListFile());
    ShaderUseLists loaded;
    for (const engine::Quality quality : {engine::Quality::Fast, engine::Quality::Full}) {
        loaded.lists.at(Position(quality)) = ListsOf(file, quality);
    }
    return loaded;
}

const std::vector<std::string>& ShaderUseLists::Of(const std::string& scene, engine::Quality quality) const {
    static const std::vector<std::string> kNone;
    const UseLists& scenes = lists.at(Position(quality));
    const auto found = scenes.find(scene);
    return found == scenes.end() ? kNone : found->second;
}

const std::vector<std::string>& ShaderUseLists::OfLevel(std::span<const LevelAsset> levels, int levelIndex,
                                                        engine::Quality quality) const {
    const int index = engine::WrapIndex(levelIndex, static_cast<int>(levels.size()));
    return Of(levels[static_cast<std::size_t>(index)].asset.sceneName, quality);
}

void ListShaderUses(const std::string& scene, engine::Quality quality,
                    const std::vector<std::string>& drawn) {
    // Benches of several levels may add to the list at once: they take turns at the shipped folder, which
    // outlives the file that each write replaces.
    const engine::FileLock turn(engine::AssetFolder(), engine::FileLock::Kind::FolderInTurn);
    // In its turn no other bench writes the list, so a temporary beside it is one that a killed bench left.
    engine::RemoveTemporariesLeftBeside(ListFile());
    sdk::Json file = sdk::LoadJson(ListFile());
    UseLists lists = ListsOf(file, quality);
    std::vector<std::string>& uses = lists[scene];
    for (const std::string& use : drawn) {
        if (std::ranges::find(uses, use) == uses.end()) uses.push_back(use);
    }
    file[std::string(QualityKey(quality))] = lists;
    engine::WriteFileAtomically(ListFile(), sdk::WriteJson(file, 4) + "\n");
}

}  // namespace content
