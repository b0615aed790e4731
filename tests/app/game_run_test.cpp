/*
 * Checks how a GameRun takes and uses its data folder: the lock that keeps a second copy out, the
 * message when the lock cannot be had, the removal of leftover temporaries, and a folder that
 * cannot be made. Each test plants its state in a TemporaryFolder, then constructs a GameRun on
 * it. A refusal is expected as a std::runtime_error whose text names the cause and the remedy, so
 * the tests compare that text.
 */
#include "app/game_run.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/preferences.h"
#include "tests/support/engine_test.h"
#include "tests/support/file_modes.h"
#include "tests/support/log_watch.h"
#include "tests/support/processes.h"
#include "tests/support/socket_file.h"
#include "tests/support/temporary_folder.h"

namespace app {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(GameRun, ADataFolderServesOneCopyOfTheGameAtATime) {
    const TemporaryFolder folder;
    // The child writes one byte here once its run is constructed, so the parent does not try the
    // folder before the lock is held.
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t firstCopy = fork();
    if (firstCopy == 0) {
        try {
            const GameRun run({.dataFolder = folder.Path()});
            // The run must stay alive to hold the lock, so the child sleeps here until the parent
            // kills it.
            if (write(started[1], "!", 1) == 1) pause();
        } catch (...) {
        }
        // Leaves without unwinding into the test runner, of which the child is a copy.
        _exit(1);
    }
    // With the parent's write end closed, a child that fails to start makes the read below give 0
    // instead of blocking for good.
    close(started[1]);
    char signal = 0;
    ASSERT_EQ(read(started[0], &signal, 1), 1) << "the first copy did not start";
    close(started[0]);

    try {
        const GameRun second({.dataFolder = folder.Path()});
        ADD_FAILURE() << "the second copy started";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr(folder.Path().string()), HasSubstr("--data-dir")));
    }

    // SIGKILL runs no destructor, so the lock has to go with the process itself. Waiting for the
    // child makes sure that it has ended before the folder is tried again.
    kill(firstCopy, SIGKILL);
    waitpid(firstCopy, nullptr, 0);
    EXPECT_NO_THROW(GameRun({.dataFolder = folder.Path()})) << "a killed copy leaves the folder locked";
}

TEST(GameRun, ALockFileThatCannotBeHeldRefusesTheRun) {
    const TemporaryFolder folder;
    const std::filesystem::path lock = folder.Path() / "lock";
    struct Case {
        const char* name;
        std::function<void()> plant;
        const char* cause;
    };
    const std::filesystem::path outside = folder.Path() / "outside";
    const Case cases[] = {
        {"a link", [&] { std::filesystem::create_symlink(folder.Path() / "elsewhere", lock); },
         "it is a link, which is not followed"},
        {"a folder", [&] { std::filesystem::create_directory(lock); }, "it is a folder"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }, "it is a pipe"},
        {"a socket", [&] { MakeSocket(lock); }, "it is a socket"},
        // A device that the system lets this user make: opening it, to read and write, is what must not
        // happen.
        {"a device", [&] { ASSERT_EQ(mknod(lock.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0); },
         "it is a device"},
        {"a hard link to a file outside",
         [&] {
             // The lock's name and this one lead to the same file, so anything written to the lock
             // would show up in "outside", which is read at the end.
             folder.Write("outside", "mine");
             std::filesystem::create_hard_link(outside, lock);
         },
         "it is a file with another name elsewhere"},
    };
    // Making a device node takes privileges, so that case is left out for an ordinary user.
    const bool mayMakeDevices = geteuid() == 0;
    for (const Case& planted : cases) {
        if (std::string_view(planted.name) == "a device" && !mayMakeDevices) continue;
        SCOPED_TRACE(planted.name);
        // The case before may have left a folder or a link here. Removing the hard link takes away
        // just that name; "outside" keeps its content.
        std::filesystem::remove_all(lock);
        planted.plant();
        try {
            const GameRun run({.dataFolder = folder.Path()});
            ADD_FAILURE() << "the run started beside " << planted.name << " in the lock's place";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(),
                        AllOf(HasSubstr(lock.string()), HasSubstr(planted.cause), HasSubstr("--data-dir")));
        }
        // The planted link points to this missing file, so an open that followed the link and
        // created its target would leave it behind.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "elsewhere")) << planted.name;
    }
    EXPECT_EQ(folder.Read("outside"), "mine");
}

// A lock file that this user may not open is no matter of another folder: the remedy is that of the cause, as
// it is for too many open files or an I/O error.
TEST(GameRun, ALockThatCannotBeOpenedGetsTheRemedyOfItsCause) {
    const TemporaryFolder folder;
    folder.Write("lock", "");
    std::filesystem::permissions(folder.Path() / "lock", std::filesystem::perms::none);
    // Root may open a file whatever its mode, so this test depends on modes being obeyed while the
    // run starts.
    const FileModesObeyed obeyed;
    try {
        const GameRun run({.dataFolder = folder.Path()});
        ADD_FAILURE() << "the run started without the lock";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr(fmt::format("lock cannot be locked ({}): make it and its folder "
                                                        "writable.",
                                                        std::strerror(EACCES))));
    }
}

TEST(GameRun, RemovesTheTemporariesThatAKillLeftInItsDataFolder) {
    const pid_t gone = EndedProcess();
    const TemporaryFolder folder;
    // This process's own number stands for a killed run's in a container, where each run has the same.
    // While the run holds the lock, no live process writes there: a number that one has now, such as a
    // container's init, was a killed run's.
    const LiveProcess writer;
    // The names below cover three kinds of number: this process's own, that of an ended process
    // and that of another live one. The run is expected to remove them all.
    const pid_t alive = writer.Number();
    const std::string left[] = {
        fmt::format("prefs.json.{}-0.tmp", getpid()),     fmt::format("prefs.json.bak.{}-3.tmp", gone),
        fmt::format("prefs.json.bak.{}-1.tmp", alive),    fmt::format("remote_cache.json.{}-0.tmp", getpid()),
        fmt::format("remote_cache.json.{}-2.tmp", alive),
    };
    for (const std::string& name : left) folder.Write(name, "{");
    // This name has no process number and belongs to none of the game's files, so it has to
    // survive.
    folder.Write("report.json.tmp", "{");
    {
        // The leftovers are looked for while the run still goes on; the user's file is looked for
        // after the run has ended, so that its shutdown is covered too.
        GameRun run({.dataFolder = folder.Path()});
        run.Start();
        for (int frame = 0; frame < 10; ++frame) run.Step(kOneFrame);
        for (const std::string& name : left)
            EXPECT_FALSE(std::filesystem::exists(folder.Path() / name)) << name;
    }
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "report.json.tmp")) << "a file of the user's went";
}

TEST(GameRun, ADataFolderThatCannotBeMadeCostsOneNoticeNamingTheRemedy) {
    const TemporaryFolder folder;
    folder.Write("file", "");
    LogWatch log;
    {
        // "file" is a regular file, so no folder can be made below it, whatever the user's rights.
        GameRun run({.dataFolder = folder.Path() / "file" / "game"});
        run.Start();
        // Gives the run something to save, so that a failing save has its chance to warn again.
        engine::Preferences::SetInt("level", 3);
        for (int frame = 0; frame < 10; ++frame) run.Step(kOneFrame);
    }
    EXPECT_EQ(log.Take(engine::LogLevel::Notice, "Progress will not be kept"), 1);
    // The empty text matches whatever notice is left after the expected one was taken. The run has
    // ended by now, so notices from its shutdown count too.
    EXPECT_EQ(log.Take(engine::LogLevel::Notice, ""), 0) << "the saves and the events warned again";
}

}  // namespace
}  // namespace app
