#include "engine/platform/data_file.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdarg>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/file_lock.h"
#include "tests/support/temporary_folder.h"

// The race lies inside one write of a DataFile: the player removes the folder, and a second copy starts
// there, between the lock's question and the first file that the write opens or moves. The program has no
// place to wait there, so this test program stands in for the system's calls that open and move files, which
// the engine reaches through the dynamic linker, and swaps the folder at the first of them once it is armed.
// These tests run apart from the others, whose files are so opened and moved untouched.

namespace {

namespace fs = std::filesystem;

constexpr const char* kTheirs = "theirs\n";

// The folder to swap at the next open or move, once armed, and the file in it that the second copy has
// written.
struct Swap {
    fs::path folder;
    std::string file;
    // The second copy holds the lock of the new folder.
    std::optional<engine::FileLock> secondCopy;
};

std::optional<Swap> armed;
std::optional<Swap> done;

fs::path MovedAway(const fs::path& folder) {
    return folder.string() + ".removed";
}

void SwapIfArmed() {
    if (!armed) return;
    done = std::move(armed);
    armed.reset();
    fs::rename(done->folder, MovedAway(done->folder));
    fs::create_directory(done->folder);
    done->secondCopy.emplace(done->folder / "lock");
    std::ofstream(done->folder / done->file, std::ios::binary) << kTheirs;
}

// The mode follows the flags only for an open that may make a file.
mode_t ModeOf(int flags, va_list arguments) {
    const bool mayMake = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    return mayMake ? va_arg(arguments, mode_t) : 0;
}

}  // namespace

extern "C" int openat(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    SwapIfArmed();
    static const auto next =
        reinterpret_cast<int (*)(int, const char*, int, ...)>(dlsym(RTLD_NEXT, "openat"));
    return next(folder, path, flags, mode);
}

extern "C" int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return openat(AT_FDCWD, path, flags, mode);
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    SwapIfArmed();
    static const auto next =
        reinterpret_cast<int (*)(int, const char*, int, const char*)>(dlsym(RTLD_NEXT, "renameat"));
    return next(fromFolder, from, toFolder, to);
}

extern "C" int rename(const char* from, const char* to) {
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace {

using namespace engine;

// The write lands in the folder that the lock was taken in, now moved away, and never over the second copy's.
TEST(DataFile, AFolderSwappedWithinAWriteKeepsTheSecondCopysFile) {
    constexpr std::uintmax_t kRotationBytes = 1 << 20;
    constexpr std::uintmax_t kFullBytes = 4;
    struct Case {
        const char* name;
        const char* file;
        // What the file held before the write.
        std::string before;
        // Whether it went.
        std::function<bool(DataFile&)> write;
        // The file that the write leaves in the folder that the lock was taken in, and what it holds.
        const char* writtenFile;
        const char* written;
    };
    const Case cases[] = {
        {"a replace", "prefs.json", "",
         [](DataFile& file) { return file.Replace("ours") == DataFile::Outcome::Done; }, "prefs.json",
         "ours"},
        {"an append", "events.jsonl", "",
         [](DataFile& file) {
             return file.AppendLines("ours\n", kRotationBytes, "events.1.jsonl") == DataFile::Outcome::Done;
         },
         "events.jsonl", "ours\n"},
        {"an append that first makes way", "events.jsonl", "full",
         [](DataFile& file) {
             return file.AppendLines("ours\n", kFullBytes, "events.1.jsonl") == DataFile::Outcome::Done;
         },
         "events.jsonl", "ours\n"},
        {"a repair's move", "prefs.json", "damaged",
         [](DataFile&) {
             std::error_code error;
             MoveInDataFolder(Application::DataFolder() / "prefs.json",
                              Application::DataFolder() / "prefs.json.damaged", error);
             return !error;
         },
         "prefs.json.damaged", "damaged"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const TemporaryFolder here;
        const fs::path folder = here.Path() / "game";
        fs::create_directory(folder);
        if (!test.before.empty()) here.Write((fs::path("game") / test.file).string(), test.before);
        const Application app({.dataFolder = folder});
        DataFolderLock::Take();
        DataFile file(test.file, "nothing is kept");
        // The sweep before the first write is done, so that the write's first open or move is its own.
        ASSERT_EQ(file.HoldLock(), DataFile::Outcome::Done);

        armed = Swap{.folder = folder, .file = test.file};
        EXPECT_TRUE(test.write(file));
        ASSERT_FALSE(armed) << "the write opened and moved nothing";
        done.reset();
        EXPECT_EQ(here.Read((fs::path("game") / test.file).string()), kTheirs);
        EXPECT_EQ(here.Read((MovedAway("game") / test.writtenFile).string()), test.written);
    }
}

}  // namespace
