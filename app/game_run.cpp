#include "app/game_run.h"

#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "content/scenes/catalogue.h"
#include "content/scenes/framework/framework_objects.h"
#include "content/scenes/shell/shell_scenes.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/file_lock.h"
#include "engine/platform/file_notices.h"
#include "game/shell/flow/game_debug_options.h"

using namespace engine;

namespace app {
namespace {

// The remedy for a data folder that cannot be locked.
constexpr std::string_view kFolderOfItsOwn = "give the game a folder of its own with --data-dir";

void RequireLevel(const std::string& name) {
    if (content::FindMiniGameScene(name) || name == content::kTestSceneName || name == content::kAdSceneName)
        return;
    std::string known;
    for (const content::MiniGameScene& scene : content::MiniGameScenes())
        known += " " + std::string(scene.name);
    throw std::runtime_error("There is no level \"" + name + "\". Choose one of:" + known);
}

// The folder to keep progress in, made if missing. Empty, after one notice, if it cannot be made: the run
// then keeps nothing, rather than warning of each file that it cannot write there.
std::filesystem::path MakeDataFolder(const std::filesystem::path& folder) {
    if (folder.empty()) return {};
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) return folder;
    Log::Notice(
        "{}", ProgressWillNotBeKept(fmt::format("{} cannot be made ({})", folder.string(), error.message())));
    return {};
}

// A lock that the folder's disk refuses is had on another disk; any other failure, as too many open files or
// an I/O error, has the remedy of its own cause.
std::string_view RemedyForLockFailure(const std::error_code& failure) {
    const bool isRefused = failure == std::errc::no_lock_available ||
                           failure == std::errc::invalid_argument ||
                           failure == std::errc::operation_not_supported;
    return isRefused ? kFolderOfItsOwn : RemedyFor(failure, Access::Write);
}

// Taken before the run reads anything there, and let go after its last save: two copies on one folder would
// each save over what the other had saved.
void LockDataFolder() {
    const std::filesystem::path file = DataFolderLock::File();
    if (file.empty()) return;
    try {
        DataFolderLock::Take();
    } catch (const FileLocked&) {
        throw std::runtime_error("Another copy of the game is using " + Application::DataFolder().string() +
                                 ": close it, or give this one a folder of its own with --data-dir.");
    } catch (const NotALockFile& error) {
        // Without the lock, a second copy could play on beside this one; and what stands there may be another
        // file's, which a lock would write through.
        throw std::runtime_error(fmt::format("{} cannot be locked: it is {}. Remove it, or {}.",
                                             file.string(), error.whatStands, kFolderOfItsOwn));
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("{} cannot be locked ({}): {}.", file.string(),
                                             error.code().message(), RemedyForLockFailure(error.code())));
    }
}

}  // namespace

std::string ProgressWillNotBeKept(std::string_view cause) {
    return fmt::format("Progress will not be kept: {}. Give the game a folder with --data-dir.", cause);
}

std::vector<LevelAsset> OnlyLevel(const std::string& sceneName) {
    return {{.id = sceneName, .asset = {sceneName}}};
}

GameRun::GameRun(const GameOptions& options) : GameRun(options, ReadInstall(options)) {}

GameRun::Install GameRun::ReadInstall(const GameOptions& options) {
    for (const LevelAsset& level : options.levels) RequireLevel(level.asset);
    std::vector<LevelAsset> levels = options.levels.empty() ? content::ShippedLevelList() : options.levels;
    content::LevelScenes scenes = content::ReadLevelScenes(levels);
    return {std::move(levels), std::move(scenes), content::ShaderUseLists::Load()};
}

GameRun::GameRun(const GameOptions& options, Install install)
    : shaderUses(std::move(install.shaderUses)),
      levels(install.levels),
      application({.seed = options.seed, .dataFolder = MakeDataFolder(options.dataFolder)}) {
    LockDataFolder();
    Device::Info() = {.platform = options.platform,
                      .productName = kProductName,
                      .applicationId = "com.example.pelkopranks",
                      .version = kVersion};
    content::RegisterScenes(std::move(install.levels), std::move(install.scenes));
    content::InstallLocalServices();
    GameDebugOptions::Register();
}

void GameRun::Start() {
    Scenes::LoadNow(content::kMainSceneName);
}

}  // namespace app
