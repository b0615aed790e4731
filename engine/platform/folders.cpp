/*
 * Finds the shipped data by walking up from the executable's own location, and the user's folder
 * from the environment, with the user database as the last resort. The first is searched for once
 * and kept; the second is worked out anew at each call.
 */
#include "engine/platform/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Where the user database puts the account's home, for a process started without HOME.
fs::path AccountHome() {
    std::vector<char> buffer(1024);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    // ERANGE means that the entry's strings did not fit: 1024 bytes become 2048, then 4096, until
    // they do.
    while ((error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // An account without an entry gives no error but leaves found null.
    if (error != 0 || !found || !found->pw_dir || !fs::path(found->pw_dir).is_absolute()) return {};
    return found->pw_dir;
}

fs::path FindAssetFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    // For a program in /opt/game this tries /opt/game/data, then /opt/data. The root has no
    // relative part, so the walk ends before /data.
    for (fs::path folder = programFolder; folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "data")) return folder / "data";
    }
    throw std::runtime_error("The data folder is missing: put it beside the program, in " +
                             programFolder.string());
}

}  // namespace

const fs::path& AssetFolder() {
    static const fs::path folder = FindAssetFolder();
    return folder;
}

fs::path UserDataFolder(std::string_view programName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / programName;
    // A relative HOME would put the files below whatever folder the program was started in.
    const char* home = std::getenv("HOME");
    const fs::path homeFolder = home && fs::path(home).is_absolute() ? fs::path(home) : AccountHome();
    return homeFolder.empty() ? fs::path() : homeFolder / ".local/share" / programName;
}

}  // namespace engine
