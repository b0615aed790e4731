#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/scenes/catalogue.h"
#include "content/scenes/shader_warm_up.h"
#include "engine/core/application.h"
#include "engine/platform/device.h"
#include "game/shell/levels/level_asset.h"

namespace app {

inline constexpr const char* kProductName = "Pelko Pranks";
inline constexpr const char* kVersion = "1.0.0";

struct GameOptions {
    std::uint64_t seed = 1;
    // Empty: nothing is read or kept.
    std::filesystem::path dataFolder;
    engine::Platform platform = engine::Platform::Android;
    // Empty: the shipped level list.
    std::vector<LevelAsset> levels;
};

// A level list of that one scene.
std::vector<LevelAsset> OnlyLevel(const std::string& sceneName);

// The notice of a run that keeps no progress, for that cause, with its remedy.
std::string ProgressWillNotBeKept(std::string_view cause);

// The whole game, wired together, from its construction to its destruction. It needs no window.
class GameRun {
public:
    // Throws std::runtime_error, naming the remedy, for a faulty data file, an unknown level, or a data
    // folder that another copy of the game is using or that cannot be locked. The start goes in this order,
    // each step needing the one before: the install is read, so that a faulty one leaves nothing on the disk;
    // the data folder is made; the engine is made, which ends whatever the last run left in this process; the
    // folder is locked, before anything reads there; and the services are put in place.
    explicit GameRun(const GameOptions& options);

    // Opens the first scene. Until then, stored values and the services' conditions can still be set.
    void Start();
    void Step(float seconds) { application.Step(seconds); }

    // Read at construction with the other data files, at both qualities, for a window to prepare each level.
    const content::ShaderUseLists& ShaderUses() const { return shaderUses; }
    // The level list that the run plays, read at construction.
    const std::vector<LevelAsset>& Levels() const { return levels; }

private:
    // What the run reads of its install: the levels to play, the builders of their scenes with the data files
    // that those read, and the shader lists.
    struct Install {
        std::vector<LevelAsset> levels;
        content::LevelScenes scenes;
        content::ShaderUseLists shaderUses;
    };
    static Install ReadInstall(const GameOptions& options);
    GameRun(const GameOptions& options, Install install);

    content::ShaderUseLists shaderUses;
    std::vector<LevelAsset> levels;
    engine::Application application;
};

}  // namespace app
