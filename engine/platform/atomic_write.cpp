#include "engine/platform/atomic_write.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "engine/platform/open_file.h"
#include "engine/platform/open_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Names left by a killed process, or planted, are passed over; this many in a row means something is wrong.
constexpr int kTemporaryNameAttempts = 100;
constexpr std::string_view kTemporarySuffix = ".tmp";

// Creates a file that did not exist, and never opens one that did or a link, so nothing is written through
// either. The name is the process's own, so two programs writing one file never share a temporary. Answers
// the temporary's name.
std::string CreateTemporaryBeside(const OpenFolder& folder, std::string_view name,
                                  std::optional<OpenFile>& output) {
    static std::atomic<unsigned> count = 0;
    for (int attempt = 1;; ++attempt) {
        std::string temporary = fmt::format("{}.{}-{}{}", name, getpid(), count++, kTemporarySuffix);
        try {
            output.emplace(folder, temporary, OpenFile::Mode::Create);
            return temporary;
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists || attempt == kTemporaryNameAttempts) throw;
        }
    }
}

// Whether the process that wrote a temporary is gone: ended, or this one, which has not written the file yet.
bool IsGone(pid_t writer) {
    return writer == getpid() || (kill(writer, 0) != 0 && errno == ESRCH);
}

// The process that wrote the temporary of that name beside the file, if it is one. The name is the file's,
// then the writer's process and a count, as in prefs.json.1234-0.tmp.
std::optional<pid_t> WriterOfTemporary(std::string_view name, std::string_view fileName) {
    if (!name.starts_with(fileName) || !name.ends_with(kTemporarySuffix)) return std::nullopt;
    name.remove_suffix(kTemporarySuffix.size());
    name.remove_prefix(fileName.size());
    if (!name.starts_with('.')) return std::nullopt;
    const char* const end = name.data() + name.size();
    pid_t writer = 0;
    unsigned count = 0;
    const auto [dash, writerError] = std::from_chars(name.data() + 1, end, writer);
    if (writerError != std::errc() || writer <= 0 || dash == end || *dash != '-') return std::nullopt;
    const auto [rest, countError] = std::from_chars(dash + 1, end, count);
    if (countError != std::errc() || rest != end) return std::nullopt;
    return writer;
}

void RemoveTemporaries(const OpenFolder& folder, std::string_view fileName,
                       const std::function<bool(pid_t)>& isLeft) {
    for (const std::string& name : folder.Names()) {
        const std::optional<pid_t> writer = WriterOfTemporary(name, fileName);
        if (writer && isLeft(*writer)) folder.RemoveIfThere(name);
    }
}

}  // namespace

void WriteFileAtomically(const fs::path& file, std::string_view contents) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    WriteFileAtomically(OpenFolder(file.parent_path()), file.filename().string(), contents);
}

void WriteFileAtomically(const OpenFolder& folder, std::string_view name, std::string_view contents) {
    // No run could read it back.
    if (contents.size() > kLargestFileBytes)
        throw std::system_error(std::make_error_code(std::errc::file_too_large), std::string(name));
    std::optional<OpenFile> output;
    const std::string temporary = CreateTemporaryBeside(folder, name, output);
    try {
        output->Write(contents);
        output->Sync();
        folder.Rename(temporary, name);
    } catch (const std::system_error&) {
        folder.RemoveIfThere(temporary);
        throw;
    }
}

void RemoveTemporariesLeftBeside(const fs::path& file) {
    try {
        RemoveTemporaries(OpenFolder(file.parent_path()), file.filename().string(), IsGone);
    } catch (const std::system_error&) {
        // A folder that cannot be opened holds no temporary that could be removed.
    }
}

void RemoveAllTemporariesBeside(const OpenFolder& folder, std::string_view name) {
    RemoveTemporaries(folder, name, [](pid_t) { return true; });
}

}  // namespace engine
