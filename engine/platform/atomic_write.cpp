#include "engine/platform/atomic_write.h"

#include <unistd.h>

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

// Whether the process that wrote a temporary is gone: ended, or this one, which has not written the file yet.
bool IsGone(pid_t writer) {
    return writer == getpid() || (kill(writer, 0) != 0 && errno == ESRCH);
}

// Whether the name is that of a temporary beside the file, whose writer is gone. The name is the file's, then
// the writer's process and a count, as in prefs.json.1234-0.tmp.
bool IsLeftTemporary(std::string_view name, std::string_view fileName) {
    if (!name.starts_with(fileName) || !name.ends_with(kTemporarySuffix)) return false;
    name.remove_suffix(kTemporarySuffix.size());
    name.remove_prefix(fileName.size());
    if (!name.starts_with('.')) return false;
    const char* const end = name.data() + name.size();
    pid_t writer = 0;
    unsigned count = 0;
    const auto [dash, writerError] = std::from_chars(name.data() + 1, end, writer);
    if (writerError != std::errc() || writer <= 0 || dash == end || *dash != '-') return false;
    const auto [rest, countError] = std::from_chars(dash + 1, end, count);
    return countError == std::errc() && rest == end && IsGone(writer);
}

}  // namespace

void WriteFileAtomically(const fs::path& file, std::string_view contents) {
    // No run could read it back.
    if (contents.size() > kLargestFileBytes)
        throw std::system_error(std::make_error_code(std::errc::file_too_large), file.string());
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

void RemoveTemporariesLeftBeside(const fs::path& file) {
    const std::string fileName = file.filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::error_code ignored;
        if (!entry->is_directory(ignored) && IsLeftTemporary(entry->path().filename().string(), fileName))
            fs::remove(entry->path(), ignored);
    }
}

}  // namespace engine
