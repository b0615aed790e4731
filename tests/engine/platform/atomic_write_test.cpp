/*
 * Checks on real files that a replaced file is old or new as a whole, that contents too large are
 * refused, and that temporaries of ended writers are cleared away. Each test works in a temporary
 * folder of its own and reads the outcome from that folder once the calls are done.
 */
#include "engine/platform/atomic_write.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <system_error>

#include "engine/platform/open_file.h"
#include "tests/support/processes.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// A name counts as left only when it is the file's own name, a process number, a dash, a count and
// .tmp, with nothing more. The number must also belong to no other running process.
TEST(LeftTemporaries, AreThoseBesideTheFileOfGoneWritersAndOfThisOne) {
    const pid_t gone = EndedProcess();
    const LiveProcess writer;
    const pid_t alive = writer.Number();
    const TemporaryFolder folder;
    struct Case {
        std::string name;
        bool isLeft;
    };
    const Case cases[] = {
        {fmt::format("prefs.json.{}-0.tmp", gone), true},
        {fmt::format("prefs.json.{}-7.tmp", gone), true},
        // A killed run that had this process's number, as every run has in a container.
        {fmt::format("prefs.json.{}-2.tmp", getpid()), true},
        // A writer that is still at work, other programs' temporaries, and those beside other files.
        {fmt::format("prefs.json.{}-0.tmp", alive), false},
        {"prefs.json.tmp", false},
        {"prefs.json.mine.tmp", false},
        {fmt::format("prefs.json.{}.tmp", gone), false},
        {fmt::format("prefs.json.{}-0.tmp.old", gone), false},
        {fmt::format("prefs.json.bak.{}-0.tmp", gone), false},
        {fmt::format("prefs.jsonx.{}-0.tmp", gone), false},
        {fmt::format("notes.json.{}-0.tmp", gone), false},
        {"prefs.json", false},
    };
    for (const Case& file : cases) folder.Write(file.name, "{");
    // A folder is kept even under a name that would be removed as a file. It stands outside the
    // table because every entry there is written as a file.
    fs::create_directory(folder.Path() / fmt::format("prefs.json.{}-1.tmp", gone));
    engine::RemoveTemporariesLeftBeside(folder.Path() / "prefs.json");
    for (const Case& file : cases)
        EXPECT_EQ(fs::exists(folder.Path() / file.name), !file.isLeft) << file.name;
    EXPECT_TRUE(fs::exists(folder.Path() / fmt::format("prefs.json.{}-1.tmp", gone)));
}

TEST(WriteFileAtomically, TwoWritersAtOnceEachReplaceTheWholeFile) {
    constexpr int kWrites = 300;
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "prefs.json";
    pid_t writers[2];
    for (const char letter : {'a', 'b'}) {
        const pid_t writer = fork();
        // The child must leave through _exit on either path; otherwise it would fork again in the
        // loop and run the remaining tests a second time.
        if (writer == 0) {
            try {
                for (int write = 0; write < kWrites; ++write)
                    engine::WriteFileAtomically(file, std::string(1 << 12, letter));
                _exit(0);
            } catch (...) {
                _exit(1);
            }
        }
        writers[letter - 'a'] = writer;
    }
    for (const pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed beside another";
    }
    // Each writer fills 4096 bytes with its own letter, so a mixed or shortened file equals
    // neither string.
    const std::string written = folder.Read("prefs.json");
    EXPECT_TRUE(written == std::string(1 << 12, 'a') || written == std::string(1 << 12, 'b'));
}

TEST(WriteFileAtomically, RefusesAFileLargerThanAnyThatIsReadBack) {
    const TemporaryFolder folder;
    folder.Write("cache.json", "old");
    // The refused size comes first, while the file still holds the 3 bytes of "old"; in the other
    // order the check for 3 would meet the large file.
    for (const std::uintmax_t size : {engine::kLargestFileBytes + 1, engine::kLargestFileBytes}) {
        const bool isReadBack = size <= engine::kLargestFileBytes;
        try {
            engine::WriteFileAtomically(folder.Path() / "cache.json", std::string(size, ' '));
            EXPECT_TRUE(isReadBack) << size;
        } catch (const std::system_error& error) {
            EXPECT_FALSE(isReadBack) << size;
            EXPECT_EQ(error.code(), std::errc::file_too_large);
        }
        EXPECT_EQ(fs::file_size(folder.Path() / "cache.json"), isReadBack ? size : 3) << size;
    }
}

}  // namespace
