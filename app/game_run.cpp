#include "app/game_run.h"

#include <stdexcept>
#include <utility>

#include "content/scenes/catalogue.h"
#include "content/scenes/framework/framework_objects.h"
#include "content/scenes/shell/shell_scenes.h"
#include "game/shell/flow/game_debug_options.h"

using namespace engine;

namespace app {
namespace {

void RequireLevel(const std::string& name) {
    if (content::FindMiniGameScene(name) || name == content::kTestSceneName || name == content::kAdSceneName)
        return;
    std::string known;
    for (const content::MiniGameScene& scene : content::MiniGameScenes())
        known += " " + std::string(scene.name);
    throw std::runtime_error("There is no level \"" + name + "\". Choose one of:" + known);
}

// Two copies on one folder would each save over what the other had saved.
FileLock LockDataFolder(const std::filesystem::path& folder) {
    if (folder.empty()) return {};
    try {
        return FileLock(folder / "lock");
    } catch (const FileLocked&) {
        throw std::runtime_error("Another copy of the game is using " + folder.string() +
                                 ": close it, or give this one a folder of its own with --data-dir.");
    }
}

}  // namespace

std::vector<LevelAsset> OnlyLevel(const std::string& sceneName) {
    return {{.id = sceneName, .asset = {sceneName}}};
}

GameRun::GameRun(const GameOptions& options)
    : dataFolderLock(LockDataFolder(options.dataFolder)),
      application({.seed = options.seed, .dataFolder = options.dataFolder}) {
    Device::Info() = {.platform = options.platform,
                      .productName = kProductName,
                      .applicationId = "com.example.pelkopranks",
                      .version = kVersion};
    for (const LevelAsset& level : options.levels) RequireLevel(level.asset);
    std::vector<LevelAsset> levels = options.levels.empty() ? content::ShippedLevelList() : options.levels;
    content::CheckLevelData(levels);
    shaderUses = content::ShaderUseLists::Load();
    content::RegisterScenes(std::move(levels));
    content::InstallLocalServices();
    GameDebugOptions::Register();
}

void GameRun::Start() {
    Scenes::LoadNow(content::kMainSceneName);
}

}  // namespace app
