#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/shell/levels/level_asset.h"

// What the level list has to know about a mini-game's scene.
struct LevelTraits {
    // A prototype never reports a result, and would end the chain of levels.
    bool hasEnding = true;
    bool canFail = false;
    // Whether it ignores touches until the shell is Ready. If not, a touch on a VIP offer would start it.
    bool waitsForReady = false;
};

// Answers nothing for a name that is no mini-game's scene.
using LevelTraitsLookup = std::function<std::optional<LevelTraits>(std::string_view sceneName)>;

// Reads the level list. Throws std::runtime_error, naming the file and the entry, if the list is malformed
// or empty, or holds a scene that is unknown, never ends, or cannot be a VIP level.
std::vector<LevelAsset> LoadLevelList(const std::filesystem::path& file, const LevelTraitsLookup& traitsOf);
