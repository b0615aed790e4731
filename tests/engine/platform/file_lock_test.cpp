/*
 * Checks which file a lock belongs to and when a second one is refused or made to wait. The first
 * two tests stay in one process, where a second lock on a held file is refused as well; the last
 * needs a child process to hold a folder while the parent waits.
 */
#include "engine/platform/file_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "tests/support/temporary_folder.h"

using engine::FileLock;

namespace {

namespace fs = std::filesystem;

TEST(FileLock, ANewFileIsMadeByTheLockAndNeverFoundInPlace) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "lock";
    folder.Write("made", "");
    // The link points at nothing. A lock that followed it would make the file "elsewhere", which
    // is looked for after the loop.
    fs::create_symlink(folder.Path() / "elsewhere", folder.Path() / "link");
    for (const char* name : {"made", "link"}) {
        try {
            const FileLock lock(folder.Path() / name, FileLock::Kind::MadeByThisLock);
            ADD_FAILURE() << "a lock was taken on the " << name << " file in place";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code(), std::errc::file_exists) << name;
        }
    }
    EXPECT_FALSE(fs::exists(folder.Path() / "elsewhere"));

    const FileLock lock(file, FileLock::Kind::MadeByThisLock);
    EXPECT_TRUE(lock.Holds(file));
    EXPECT_THROW(FileLock{file}, engine::FileLocked);
}

TEST(FileLock, HoldsOnlyTheFileAtItsPath) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "lock";
    EXPECT_FALSE(FileLock().Holds(file));
    const FileLock lock(file);
    EXPECT_TRUE(lock.Holds(file));
    EXPECT_FALSE(lock.Holds(folder.Path() / "other"));

    fs::remove(file);
    EXPECT_FALSE(lock.Holds(file)) << "the file is gone";
    // The name is back but the file is a new one, so the old lock does not count for it and a
    // fresh lock can be had.
    folder.Write("lock", "");
    EXPECT_FALSE(lock.Holds(file)) << "another file took its place";
    EXPECT_NO_THROW(FileLock{file}) << "the new file is free";
}

TEST(FileLock, AFolderIsTakenInTurns) {
    const TemporaryFolder folder;
    int held[2];
    int go[2];
    ASSERT_EQ(pipe(held), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t other = fork();
    if (other == 0) {
        const FileLock lock(folder.Path(), FileLock::Kind::FolderInTurn);
        char signal = '!';
        // One pipe tells the parent that the folder is locked, and the other holds the child back
        // until the parent is about to ask for it.
        if (write(held[1], &signal, 1) != 1 || read(go[0], &signal, 1) != 1) _exit(1);
        // Long enough for the waiting lock to be asked for before this one is let go.
        usleep(200'000);
        // Written while the lock is still held, so a parent that gets the lock without finding
        // this file did not wait. The lock goes when the process ends.
        folder.Write("done", "");
        _exit(0);
    }
    char signal = 0;
    ASSERT_EQ(read(held[0], &signal, 1), 1) << "the other process took no lock";
    ASSERT_EQ(write(go[1], &signal, 1), 1);
    {
        const FileLock lock(folder.Path(), FileLock::Kind::FolderInTurn);
        EXPECT_TRUE(fs::exists(folder.Path() / "done")) << "the lock did not wait for its turn";
    }
    waitpid(other, nullptr, 0);
    for (const int end : {held[0], held[1], go[0], go[1]}) close(end);
}

}  // namespace
