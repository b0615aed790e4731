/*
 * Plays short runs of the application against one data folder and checks who may write there as
 * locks, permissions and the folder itself change. A run saves through its frames, and a FileLock
 * made by the test stands for a second copy of the program. The outcome is read from the files
 * left in the folder, from the notices logged and from whether the lock file can still be locked.
 * Most of it turns on order: what happens before the run takes the lock, between two saves, or
 * after the run has ended.
 */
#include "engine/platform/data_folder_lock.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/atomic_write.h"
#include "engine/platform/file_lock.h"
#include "engine/platform/open_file.h"
#include "engine/platform/open_folder.h"
#include "engine/platform/preferences.h"
#include "tests/support/engine_test.h"
#include "tests/support/file_modes.h"
#include "tests/support/socket_file.h"
#include "tests/support/temporary_folder.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Past the store's wait before it tries a failed save again.
constexpr float kPastTheRetry = 10;

// The data folder is a child of the temporary one, so a test can remove it, make it again or
// change its permissions while the parent stays in place.
class DataFolderLockTest : public testing::Test {
protected:
    fs::path Folder() const { return folder.Path() / "game"; }
    fs::path LockFile() const { return Folder() / "lock"; }
    bool HasPrefs() const { return fs::exists(Folder() / "prefs.json"); }

    // Saves one more level, as a frame of play would.
    void Play(Application& app, float seconds = kOneFrame) {
        // The value differs on every call, so the step that follows has something new to save: a
        // loaded 3 becomes 4, then 5.
        Preferences::SetInt("level", Preferences::GetInt("level") + 1);
        app.Step(seconds);
    }

    // Whether the run, or anything else, holds the lock file there now.
    bool IsLocked() const {
        try {
            // The probe makes the file if there is none, and lets go of it on return. A lock held
            // by this same process refuses it too, which is why one process can play both copies.
            // Errors other than FileLocked are not caught here and fail the test.
            const FileLock probe(LockFile());
            return false;
        } catch (const FileLocked&) {
            return true;
        }
    }

    LogWatch log;
    TemporaryFolder folder;
};

// As a full disk, or one mounted read-only, that later has room again.
TEST_F(DataFolderLockTest, ALockFileThatCannotBeMadeAtTheStartIsTakenByTheFirstSaveThatCan) {
    for (const bool anotherCopyStarts : {false, true}) {
        SCOPED_TRACE(anotherCopyStarts ? "another copy started meanwhile" : "alone");
        fs::remove_all(Folder());
        fs::create_directory(Folder());
        // The steps below count on permissions being enforced, which the system does not do for
        // root.
        const FileModesObeyed obeyed;
        // Without the right to write in the folder no name can be added to it, so neither the lock
        // file nor prefs.json can be made.
        fs::permissions(Folder(), fs::perms::owner_write, fs::perm_options::remove);
        Application app({.dataFolder = Folder()});
        DataFolderLock::Take();
        Play(app);
        EXPECT_EQ(log.Take(LogLevel::Notice, "cannot be saved"), 1);

        fs::permissions(Folder(), fs::perms::owner_write, fs::perm_options::add);
        std::optional<FileLock> anotherCopy;
        // The other copy gets in between the failed save and the next try, when the folder can be
        // written but this run has no lock yet.
        if (anotherCopyStarts) anotherCopy.emplace(LockFile());
        Play(app, kPastTheRetry);
        EXPECT_EQ(HasPrefs(), !anotherCopyStarts);
        if (anotherCopyStarts) {
            EXPECT_EQ(log.Take(LogLevel::Notice, "Another copy of the program keeps its files in"), 1);
            // A free lock is not enough any more: this run loaded its values before the other copy
            // held the folder, and saving them could undo what that copy stored.
            anotherCopy.reset();
            Play(app, kPastTheRetry);
            EXPECT_FALSE(HasPrefs()) << "the other copy may have saved before it ended";
        } else {
            EXPECT_TRUE(IsLocked()) << "the run saved without the lock";
        }
    }
}

// A damaged store found before the lock can be had is set aside by the save that takes it, and the run's
// progress is kept. One that the player removed meanwhile, alone or with the folder, needs no setting aside.
TEST_F(DataFolderLockTest, ADamagedStoreFoundWithoutTheLockIsSetAsideByTheFirstSaveThatTakesIt) {
    enum class Removed { Nothing, TheFile, TheFolder };
    for (const Removed removed : {Removed::Nothing, Removed::TheFile, Removed::TheFolder}) {
        SCOPED_TRACE(removed == Removed::Nothing ? "kept" : removed == Removed::TheFile ? "file" : "folder");
        fs::remove_all(Folder());
        fs::create_directory(Folder());
        // The lone brace is not complete JSON, so loading falls back to the level 3 of the backup.
        // The file cannot be renamed yet, as the folder is about to lose its write permission.
        folder.Write("game/prefs.json", "{");
        folder.Write("game/prefs.json.bak", R"({"level": 3})");
        const FileModesObeyed obeyed;
        fs::permissions(Folder(), fs::perms::owner_write, fs::perm_options::remove);
        {
            // This run lives in a block of its own so that it has ended, and let go of the lock,
            // before the last run below loads the folder.
            Application app({.dataFolder = Folder()});
            EXPECT_EQ(Preferences::GetInt("level"), 3);
            EXPECT_EQ(log.Take(LogLevel::Notice, "is damaged; using the last good copy"), 1);
            Play(app);
            EXPECT_EQ(log.Take(LogLevel::Notice, "cannot be saved"), 1);

            fs::permissions(Folder(), fs::perms::owner_write, fs::perm_options::add);
            if (removed == Removed::TheFile) fs::remove(Folder() / "prefs.json");
            if (removed == Removed::TheFolder) fs::remove_all(Folder());
            Play(app, kPastTheRetry);
            // Only a damaged file that is still there can be renamed, so the notice is due in just
            // one of the three passes.
            EXPECT_EQ(log.Take(LogLevel::Notice, "was damaged and is now prefs.json.damaged"),
                      removed == Removed::Nothing ? 1 : 0);
            // Notices taken above no longer count, so this finds whatever else was logged.
            EXPECT_EQ(log.Take(LogLevel::Notice, ""), 0) << "the save was refused";
            EXPECT_TRUE(IsLocked());
        }
        EXPECT_EQ(folder.Read("game/prefs.json.damaged"), removed == Removed::Nothing ? "{" : "");
        // A new run shows what reached the disk: 3 came from the backup, the refused save made it
        // 4 in memory, and the save that took the lock wrote 5.
        const Application app({.dataFolder = Folder()});
        EXPECT_EQ(Preferences::GetInt("level"), 5);
    }
}

// As the README allows, to start afresh.
TEST_F(DataFolderLockTest, AFolderRemovedWhileTheRunPlaysIsLockedAgainBeforeTheNextSave) {
    for (const bool anotherCopyStarts : {false, true}) {
        SCOPED_TRACE(anotherCopyStarts ? "another copy started on the path" : "alone");
        fs::remove_all(Folder());
        fs::create_directory(Folder());
        Application app({.dataFolder = Folder()});
        DataFolderLock::Take();
        Play(app);
        ASSERT_TRUE(HasPrefs());

        // This unlinks the lock file too. The run's lock is then on a file that no path leads to,
        // and keeps nobody out of a new folder of the same name.
        fs::remove_all(Folder());
        std::optional<FileLock> anotherCopy;
        if (anotherCopyStarts) {
            fs::create_directory(Folder());
            anotherCopy.emplace(LockFile());
        }
        // One frame is enough here, since the save before it succeeded and the store has no retry
        // to wait for.
        Play(app);
        EXPECT_EQ(HasPrefs(), !anotherCopyStarts);
        // The other copy lets go before the probe, which could not tell whose lock it met. What is
        // still locked after this is locked by the run.
        anotherCopy.reset();
        EXPECT_EQ(IsLocked(), !anotherCopyStarts);
        EXPECT_EQ(log.Take(LogLevel::Notice, "Another copy of the program keeps its files in"),
                  anotherCopyStarts ? 1 : 0);
    }
}

// A write that a slow disk holds up after the lock's question, while the player removes the folder and starts
// a second copy there: it lands in no folder, and never in the second copy's.
TEST_F(DataFolderLockTest, AWriteAfterTheQuestionGoesOnlyIntoTheFolderThatTheLockWasTakenIn) {
    fs::create_directory(Folder());
    const Application app({.dataFolder = Folder()});
    DataFolderLock::Take();
    // The pointer is kept across the removal below and used like that of a writer that asked just
    // before it. Hold is asked again only after the last use.
    const OpenFolder* held = DataFolderLock::Hold();
    ASSERT_NE(held, nullptr);

    fs::remove_all(Folder());
    fs::create_directory(Folder());
    const FileLock anotherCopy(LockFile());
    folder.Write("game/prefs.json", "theirs");
    // A removed folder takes no new names and has no old ones left, so all three calls fail. Had
    // they gone by path, they would have reached the new folder and changed the other copy's
    // files.
    EXPECT_THROW(WriteFileAtomically(*held, "prefs.json", "ours"), std::system_error);
    EXPECT_THROW(OpenFile(*held, "events.jsonl", OpenFile::Mode::Append), std::system_error);
    EXPECT_THROW(held->Rename("prefs.json", "prefs.json.damaged"), std::system_error);
    EXPECT_EQ(folder.Read("game/prefs.json"), "theirs");
    EXPECT_FALSE(fs::exists(Folder() / "events.jsonl"));
    EXPECT_EQ(DataFolderLock::Hold(), nullptr) << "the folder is the other copy's now";
}

// No other copy runs: the notice names what stands in the lock's place.
TEST_F(DataFolderLockTest, ALockReplacedWhileTheRunPlaysByWhatIsNoLockIsNamed) {
    // Each plant puts something in the place of the lock file, and notice is the part of the
    // message that must name it.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> plant;
        const char* notice;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }, "lock is a folder"},
        {"a link", [](const fs::path& lock) { fs::create_symlink("elsewhere", lock); },
         "lock is a link, which is not followed"},
        {"a socket", [](const fs::path& lock) { MakeSocket(lock); }, "lock is a socket"},
        {"an unreadable file",
         [](const fs::path& lock) {
             // The unnamed stream makes an empty file and closes it at once; the file is then left
             // with no permissions, so that even its owner cannot open it.
             std::ofstream{lock};
             fs::permissions(lock, fs::perms::none);
         },
         "(Permission denied): this copy saves nothing more in"},
    };
    const FileModesObeyed obeyed;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        fs::remove_all(Folder());
        fs::create_directory(Folder());
        Application app({.dataFolder = Folder()});
        DataFolderLock::Take();
        Play(app);
        // The name has to be free first, as neither a folder nor a link can be made over an
        // existing file. The run still has its lock, but no longer on what the path names.
        fs::remove(LockFile());
        test.plant(LockFile());
        Play(app);
        EXPECT_EQ(log.Take(LogLevel::Notice, test.notice), 1);
        EXPECT_EQ(log.Take(LogLevel::Notice, ""), 0) << "another copy was blamed";
    }
}

// Nothing calls Take here: the first run gets the lock by saving, and the second finds it held
// when it asks through Hold.
TEST_F(DataFolderLockTest, ARunThatDidNotTakeTheLockTakesItAtItsFirstSave) {
    fs::create_directory(Folder());
    {
        Application app({.dataFolder = Folder()});
        Play(app);
        EXPECT_TRUE(IsLocked());
    }
    EXPECT_FALSE(IsLocked()) << "the run ended";
    const FileLock anotherCopy(LockFile());
    Application app({.dataFolder = Folder()});
    EXPECT_EQ(DataFolderLock::Hold(), nullptr);
    EXPECT_EQ(log.Take(LogLevel::Notice, "Another copy of the program keeps its files in"), 1);
}

// Each file as loading would repair it, and a temporary that a killed run of the same number left.
TEST_F(DataFolderLockTest, LoadingTouchesNothingInAFolderThatAnotherCopyHolds) {
    // An empty optional means that the file does not exist, which differs from a file with no text
    // in it.
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::optional<std::string> backup;
    };
    const std::string good = R"({"level": 3})";
    const Case cases[] = {
        {"a missing file beside a good backup", std::nullopt, good},
        {"a damaged file beside a good backup", "{", good},
        {"a damaged lone backup", std::nullopt, "{"},
    };
    // RemoveTemporariesLeftBeside counts a name with this process's own number as left over, so
    // the file would go if loading cleaned up here.
    const std::string leftTemporary = fmt::format("prefs.json.{}-0.tmp", getpid());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        fs::remove_all(Folder());
        fs::create_directory(Folder());
        const auto write = [&](const std::string& name, const std::optional<std::string>& text) {
            if (text) folder.Write("game/" + name, *text);
        };
        write("prefs.json", test.file);
        write("prefs.json.bak", test.backup);
        write(leftTemporary, "");
        // Locked before the run starts, so that loading already finds the folder taken.
        const FileLock anotherCopy(LockFile());
        {
            // The run ends before the folder is listed, so that anything it writes on its way out
            // would show as well.
            Application app({.dataFolder = Folder()});
            Play(app);
        }
        EXPECT_EQ(log.Take(LogLevel::Notice, "Another copy of the program keeps its files in"), 1);
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder()))
            names.push_back(entry.path().filename().string());
        std::vector<std::string> expected = {"lock", leftTemporary};
        if (test.file) expected.emplace_back("prefs.json");
        if (test.backup) expected.emplace_back("prefs.json.bak");
        // A folder is listed in no set order, so both lists are sorted before they are compared.
        // The lock file is expected because the other copy's lock made it.
        std::ranges::sort(names);
        std::ranges::sort(expected);
        EXPECT_EQ(names, expected);
        EXPECT_EQ(folder.Read("game/prefs.json"), test.file.value_or(""));
        EXPECT_EQ(folder.Read("game/prefs.json.bak"), test.backup.value_or(""));
    }
}

}  // namespace
