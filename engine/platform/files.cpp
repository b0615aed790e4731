#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        Check(descriptor >= 0);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(descriptor, bytes.data(), bytes.size());
            Check(written >= 0 || errno == EINTR);
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    void Sync() const { Check(fsync(descriptor) == 0); }

private:
    void Check(bool succeeded) const {
        if (!succeeded) throw std::system_error(errno, std::generic_category(), path.string());
    }

    fs::path path;
    int descriptor;
};

fs::path FindAssetFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    for (fs::path folder = programFolder; folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "data")) return folder / "data";
    }
    throw std::runtime_error("The data folder is missing: put it beside the program, in " +
                             programFolder.string());
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored)) return std::nullopt;
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

void WriteFileAtomically(const fs::path& file, std::string_view contents) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path temporary = file.string() + ".tmp";
    try {
        const OpenFile output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        output.Write(contents);
        output.Sync();
        fs::rename(temporary, file);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
}

const fs::path& AssetFolder() {
    static const fs::path folder = FindAssetFolder();
    return folder;
}

fs::path UserDataFolder(std::string_view programName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / programName;
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) / ".local/share" / programName : fs::path();
}

}  // namespace engine
