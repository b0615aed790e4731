#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// No file that the game keeps or ships comes near this size.
constexpr std::uintmax_t kLargestFileBytes = 16 << 20;

// Nothing if the file is missing, cannot be read or is larger than kLargestFileBytes: a file that size is
// damage, and reading it whole would run out of memory at every start.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Replaces a file so that a kill at any instant leaves the old or the new contents, never a mixture.
// Makes missing folders. A link at the file's place is replaced, not followed. Throws std::system_error and
// leaves the old file if it cannot.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

// Removes the temporaries that WriteFileAtomically left beside the file in processes that were killed.
void RemoveLeftTemporaries(const std::filesystem::path& file);

// The shipped data/ folder, found beside or above the program. Throws if there is none.
const std::filesystem::path& AssetFolder();

// Where a program of that name keeps a user's files: below $XDG_DATA_HOME or ~/.local/share, where ~ is
// $HOME or, without it, the account's home in the user database. A variable that holds a relative path counts
// as unset. Empty if the user has no home.
std::filesystem::path UserDataFolder(std::string_view programName);

}  // namespace engine
