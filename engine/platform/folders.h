#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The shipped data/ folder, found beside or above the program. Throws if there is none.
const std::filesystem::path& AssetFolder();

// Where a program of that name keeps a user's files: below $XDG_DATA_HOME or ~/.local/share, where ~ is
// $HOME or, without it, the account's home in the user database. A variable that holds a relative path counts
// as unset. Empty if the user has no home.
std::filesystem::path UserDataFolder(std::string_view programName);

}  // namespace engine
