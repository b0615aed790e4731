#include "engine/platform/atomic_write.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <system_error>

#include <fmt/format.h>

#include "engine/platform/open_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Names left by a killed process, or planted, are passed over; this many in a row means something is wrong.
constexpr int kTemporaryNameAttempts = 100;
constexpr std::string_view kTemporarySuffix = ".tmp";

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

}  // namespace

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

}  // namespace engine
