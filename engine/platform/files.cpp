#include "engine/platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Names left by a killed process, or planted, are passed over; this many in a row means something is wrong.
constexpr int kTemporaryNameAttempts = 100;

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        Check(descriptor >= 0);
    }
    OpenFile(OpenFile&& other) noexcept
        : path(std::move(other.path)), descriptor(std::exchange(other.descriptor, -1)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    OpenFile& operator=(OpenFile&&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    const fs::path& Path() const { return path; }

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

// Creates a file that did not exist, and never opens one that did or a link, so nothing is written through
// either. The name is the process's own, so two programs writing one file never share a temporary.
OpenFile CreateTemporaryBeside(const fs::path& file) {
    static std::atomic<unsigned> count = 0;
    for (int attempt = 1;; ++attempt) {
        const fs::path temporary = fmt::format("{}.{}-{}.tmp", file.string(), getpid(), count++);
        try {
            return {temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW};
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists || attempt == kTemporaryNameAttempts) throw;
        }
    }
}

// The process that would rename the temporary, read from its name; none if it is not one of the file's.
std::optional<pid_t> WriterOf(const fs::path& temporary, const fs::path& file) {
    const std::string name = temporary.filename().string();
    const std::string prefix = file.filename().string() + ".";
    constexpr std::string_view kSuffix = ".tmp";
    if (!name.starts_with(prefix) || !name.ends_with(kSuffix)) return std::nullopt;
    const std::string_view middle =
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
    pid_t writer = 0;
    unsigned count = 0;
    const char* const end = middle.data() + middle.size();
    const auto [dash, pidError] = std::from_chars(middle.data(), end, writer);
    if (pidError != std::errc() || writer <= 0 || dash == end || *dash != '-') return std::nullopt;
    const auto [rest, countError] = std::from_chars(dash + 1, end, count);
    if (countError != std::errc() || rest != end) return std::nullopt;
    return writer;
}

// Where the user database puts the account's home, for a process started without HOME.
fs::path AccountHome() {
    std::vector<char> buffer(1024);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    while ((error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (error != 0 || !found || !found->pw_dir || !fs::path(found->pw_dir).is_absolute()) return {};
    return found->pw_dir;
}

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
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    if (fs::file_size(file, error) > kLargestFileBytes || error) return std::nullopt;
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

void WriteFileAtomically(const fs::path& file, std::string_view contents) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const OpenFile output = CreateTemporaryBeside(file);
    try {
        output.Write(contents);
        output.Sync();
        fs::rename(output.Path(), file);
    } catch (const std::system_error&) {
        unlink(output.Path().c_str());
        throw;
    }
}

void RemoveLeftTemporaries(const fs::path& file) {
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::optional<pid_t> writer = WriterOf(entry->path(), file);
        std::error_code ignored;
        if (writer && kill(*writer, 0) != 0 && errno == ESRCH) fs::remove(entry->path(), ignored);
    }
}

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
