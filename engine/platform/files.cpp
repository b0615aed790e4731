#include "engine/platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Names left by a killed process, or planted, are passed over; this many in a row means something is wrong.
constexpr int kTemporaryNameAttempts = 100;
constexpr std::size_t kReadChunkBytes = 1 << 16;
constexpr std::string_view kTemporarySuffix = ".tmp";

int OpenFlags(OpenFile::Mode mode) {
    switch (mode) {
        case OpenFile::Mode::Read: return O_RDONLY | O_NONBLOCK;
        case OpenFile::Mode::Append: return O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW;
        case OpenFile::Mode::Create: return O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    }
    throw std::logic_error("unknown open mode");
}

// Creates a file that did not exist, and never opens one that did or a link, so nothing is written through
// either. The name is the process's own, so two programs writing one file never share a temporary.
OpenFile CreateTemporaryBeside(const fs::path& file) {
    static std::atomic<unsigned> count = 0;
    for (int attempt = 1;; ++attempt) {
        const fs::path temporary =
            fmt::format("{}.{}-{}{}", file.string(), getpid(), count++, kTemporarySuffix);
        try {
            return {temporary, OpenFile::Mode::Create};
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists || attempt == kTemporaryNameAttempts) throw;
        }
    }
}

// The files that the game replaces with WriteFileAtomically in its data folder: the preferences, their backup
// and the cache of remote values. A temporary beside any other file is not the game's to remove.
bool IsKeptFileName(std::string_view name) {
    constexpr std::array<std::string_view, 3> kKeptFileNames = {"prefs.json", "prefs.json.bak",
                                                                "remote_cache.json"};
    return std::ranges::find(kKeptFileNames, name) != kKeptFileNames.end();
}

bool IsGone(pid_t process) {
    return kill(process, 0) != 0 && errno == ESRCH;
}

// Whether the name is that of a temporary beside a kept file, whose writer is gone. The name ends in the
// writer's process and a count, as in prefs.json.1234-0.tmp.
bool IsLeftTemporary(std::string_view name) {
    if (!name.ends_with(kTemporarySuffix)) return false;
    name.remove_suffix(kTemporarySuffix.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || !IsKeptFileName(name.substr(0, dot))) return false;
    const char* const end = name.data() + name.size();
    pid_t writer = 0;
    unsigned count = 0;
    const auto [dash, writerError] = std::from_chars(name.data() + dot + 1, end, writer);
    if (writerError != std::errc() || writer <= 0 || dash == end || *dash != '-') return false;
    const auto [rest, countError] = std::from_chars(dash + 1, end, count);
    return countError == std::errc() && rest == end && IsGone(writer);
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

OpenFile::OpenFile(const fs::path& path, Mode mode)
    : path(path), descriptor(open(path.c_str(), OpenFlags(mode) | O_CLOEXEC, 0644)) {
    Check(descriptor >= 0);
}

OpenFile::~OpenFile() {
    close(descriptor);
}

bool OpenFile::IsPlain() const {
    struct stat status {};
    Check(fstat(descriptor, &status) == 0);
    return S_ISREG(status.st_mode);
}

std::uintmax_t OpenFile::Size() const {
    struct stat status {};
    Check(fstat(descriptor, &status) == 0);
    return static_cast<std::uintmax_t>(status.st_size);
}

std::string OpenFile::Read(std::uintmax_t offset, std::size_t most) const {
    std::string bytes;
    while (bytes.size() < most) {
        const std::size_t had = bytes.size();
        bytes.resize(had + std::min(kReadChunkBytes, most - had));
        const ssize_t read =
            pread(descriptor, bytes.data() + had, bytes.size() - had, static_cast<off_t>(offset + had));
        Check(read >= 0 || errno == EINTR);
        bytes.resize(had + static_cast<std::size_t>(std::max<ssize_t>(read, 0)));
        if (read == 0) break;
    }
    return bytes;
}

void OpenFile::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        Check(written >= 0 || errno == EINTR);
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void OpenFile::Sync() const {
    Check(fsync(descriptor) == 0);
}

void OpenFile::Check(bool succeeded) const {
    if (succeeded) return;
    // Naming the file allocates, which may set errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), path.string());
}

std::optional<std::string> ReadFile(const fs::path& file) {
    try {
        const OpenFile input(file, OpenFile::Mode::Read);
        if (!input.IsPlain() || input.Size() > kLargestFileBytes) return std::nullopt;
        // The size said is not always the size read: the file may grow, and some of the system's own files
        // say nothing of theirs. One byte past the limit shows either.
        std::string contents = input.Read(0, kLargestFileBytes + 1);
        if (contents.size() > kLargestFileBytes) return std::nullopt;
        return contents;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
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

void RemoveLeftTemporaries(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::error_code ignored;
        if (!entry->is_directory(ignored) && IsLeftTemporary(entry->path().filename().string()))
            fs::remove(entry->path(), ignored);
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
