/*
 * Preferences are checked through the files they leave: each test prepares a data folder, runs one
 * or more Applications on it in turn, and looks at the values read, the files and the notices
 * logged. One Application's lifetime stands for one run of the game, so a block's end is the end
 * of a run, and the next Application must load what that run left. Most of the folders here hold
 * prefs.json and its backup prefs.json.bak, and what cannot be used is expected under a .damaged
 * name. Faults are made for real, with file rights, links, a size limit and kills.
 */
#include "engine/platform/preferences.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/open_file.h"
#include "tests/support/engine_test.h"
#include "tests/support/file_modes.h"
#include "tests/support/folder_events.h"
#include "tests/support/temporary_folder.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Every write past a file's first few bytes fails, as on a full disk.
class FullDisk {
public:
    // A write past the size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error that the store can handle.
    FullDisk() : ignoredSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        // The hard limit stays as it was, since a process without privileges could not raise it
        // again when the old limit is put back.
        const rlimit full{kRoomBytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    // A copy would put the old limit back while the other object still counts on a full disk.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        // The limit goes back before the signal's handler, so no write in between can end the
        // process.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, ignoredSignal);
    }

private:
    static constexpr rlim_t kRoomBytes = 4;
    rlimit before{};
    // What std::signal returned: the handling that was in force before, put back at the end.
    void (*ignoredSignal)(int);
};

class Store : public testing::Test {
protected:
    // Each call begins a new run on the same folder. Let the Application of one run end before the
    // next starts, as the tests do with blocks.
    Application Start() const { return Application({.dataFolder = folder.Path()}); }

    // Take counts the matching messages and removes them, so a later Take counts just what was
    // logged since.
    LogWatch log;
    TemporaryFolder folder;
};

TEST_F(Store, WritesAtTheFramesEndAndIsReadByTheNextRun) {
    {
        Application app = Start();
        Preferences::SetInt("level", 3);
        // Setting a value writes nothing by itself; the file appears when the frame ends.
        EXPECT_EQ(folder.Read("prefs.json"), "");
        app.Step(kOneFrame);
        EXPECT_NE(folder.Read("prefs.json"), "");
        // No step follows this, so the name reaches the next run only if the end of the
        // Application saves it too. The byte \xff is not valid UTF-8, and the test asks only that
        // the text before it survives.
        Preferences::SetString("name", "Ada \xff");
    }
    const Application app = Start();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_TRUE(Preferences::GetString("name").starts_with("Ada"));
}

TEST_F(Store, AValueOfTheWrongTypeReadsAsAbsent) {
    // 4294967297 is 2^32 + 1, which cut to 32 bits would read as 1. The fallback of -5 is a number
    // that no careless conversion of these values would give.
    folder.Write("prefs.json",
                 R"({"text": "7", "real": 1.5, "huge": 4294967297, "flag": true, "list": [[1]], "int": 1})");
    const Application app = Start();
    for (const char* key : {"text", "real", "huge", "flag", "list"})
        EXPECT_EQ(Preferences::GetInt(key, -5), -5) << key;
    EXPECT_EQ(Preferences::GetString("int", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("int"), 1);
}

// As a hand edit leaves them. Read as absent, the value would be lost to the first save that replaces it, in
// both copies; what reads as it did is replaced in place.
TEST_F(Store, AValueOfAnotherTypeIsKeptAsideBeforeItIsWrittenOver) {
    struct Case {
        const char* name;
        std::string text;
        // What the first run reads: 7 where the text holds a usable int, otherwise GetInt's
        // default of 0.
        int level;
        // Whether the whole original text must end up in prefs.json.damaged.
        bool isKept;
        // As a kill in a repair leaves it: loading puts the backup in the file's place.
        bool isOnlyInBackup = false;
        // As the start of a game saves what it counts, before the level is ever set.
        bool isSavedOverFirst = false;
    };
    // Traced for "a real": 7.0 reads as 0, the run sets level to 1, the old text moves to
    // prefs.json.damaged, and the next run reads level 1 and coins 5. For "an int", 7 is read, 8
    // is saved and nothing is set aside.
    const Case cases[] = {
        {"a real", R"({"level": 7.0, "coins": 5})", 0, true},
        {"a real in the backup of a missing file", R"({"level": 7.0, "coins": 5})", 0, true, true},
        {"text", R"({"level": "7", "coins": 5})", 0, true},
        {"a flag", R"({"level": true, "coins": 5})", 0, true},
        {"a nested value", R"({"level": [7], "coins": 5})", 0, true},
        {"a nested value saved over first", R"({"level": {"at": [7]}, "coins": 5})", 0, true, false, true},
        {"a number beyond an int", R"({"level": 4294967297, "coins": 5})", 0, true},
        {"a number beyond 64 bits saved over first", R"({"level": 123456789012345678901234, "coins": 5})", 0,
         true, false, true},
        {"a number beyond 64 bits in the backup of a missing file",
         R"({"level": 123456789012345678901234, "coins": 5})", 0, true, true, true},
        {"a whole number beyond 64 bits saved over first", R"({"level": 100000000000000000000, "coins": 5})",
         0, true, false, true},
        {"a number too small for a double saved over first", R"({"level": 1e-400, "coins": 5})", 0, true,
         false, true},
        {"an int beside a real that a save writes as it was read",
         R"({"level": 7, "ratio": 7.5, "coins": 5})", 7, false, false, true},
        {"an int that replaces a number too small for a double",
         R"({"level": 1e-400, "level": 7, "coins": 5})", 7, false, false, true},
        {"an int", R"({"level": 7, "coins": 5})", 7, false},
        {"an int after a byte-order mark", "\xEF\xBB\xBF{\"level\": 7, \"coins\": 5}", 7, false},
        {"an int in lines ended by CRLF", "{\r\n\"level\": 7,\r\n\"coins\": 5\r\n}\r\n", 7, false},
        {"an int that a duplicate key replaces", R"({"level": "7", "level": 7, "coins": 5})", 7, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A folder for each case, as a .damaged file left by one case would change what the next
        // one finds.
        const TemporaryFolder here;
        if (!test.isOnlyInBackup) here.Write("prefs.json", test.text);
        here.Write("prefs.json.bak", test.text);
        {
            Application app({.dataFolder = here.Path()});
            EXPECT_EQ(Preferences::GetInt("level"), test.level);
            if (test.isSavedOverFirst) {
                // This save does not touch level, yet it rewrites the file around it. A value that
                // would not come out as it was read must therefore be set aside by now, not when
                // level is set.
                Preferences::SetInt("starts", 1);
                app.Step(kOneFrame);
            }
            Preferences::SetInt("level", test.level + 1);
            app.Step(kOneFrame);
        }
        EXPECT_EQ(log.Take(LogLevel::Notice, "prefs.json was missing"), test.isOnlyInBackup ? 1 : 0);
        EXPECT_EQ(log.Take(LogLevel::Notice, "prefs.json holds a value of level that cannot be read"),
                  test.isKept ? 1 : 0);
        EXPECT_EQ(log.Take(LogLevel::Notice, "prefs.json was damaged and is now prefs.json.damaged"),
                  test.isKept ? 1 : 0);
        // The copy must match the original to the byte, so that a player can still recover the
        // value by hand.
        EXPECT_EQ(here.Read("prefs.json.damaged"), test.isKept ? test.text : "");
        const Application app({.dataFolder = here.Path()});
        EXPECT_EQ(Preferences::GetInt("level"), test.level + 1);
        // Setting one value aside does not cost the others: coins is carried over into the new
        // file.
        EXPECT_EQ(Preferences::GetInt("coins"), 5);
    }
}

TEST_F(Store, ValuesNestedHowEverDeepAreNeverWalked) {
    // About a million lists inside one another, 2 MiB of brackets. Code that called itself once
    // for each level, in reading, writing or freeing the value, would run out of stack.
    constexpr std::size_t kDepth = 1 << 20;
    folder.Write("prefs.json",
                 R"({"level": 3, "deep": )" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}");
    Application app = Start();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    Preferences::SetInt("level", 4);
    app.Step(kOneFrame);
    // The nested value is brackets alone, so a 4 in the file can only be the new level.
    EXPECT_NE(folder.Read("prefs.json").find('4'), std::string::npos);
}

TEST_F(Store, ADamagedFileIsSetAsideForTheLastGoodCopy) {
    {
        const Application app = Start();
        Preferences::SetInt("level", 3);
    }
    // The first text is cut short; the second is valid JSON but a list, not an object. The cut one
    // says level 4, so reading 3 shows that the backup was used.
    for (const std::string damage : {"{\"level\": 4", "[]"}) {
        folder.Write("prefs.json", damage);
        const Application app = Start();
        EXPECT_EQ(Preferences::GetInt("level"), 3);
        EXPECT_EQ(log.Take(LogLevel::Notice, "last good copy"), 1);
    }
    EXPECT_EQ(folder.Read("prefs.json.damaged"), "{\"level\": 4");
    // The second damaged file takes a numbered name, so the one set aside before it is not lost.
    EXPECT_EQ(folder.Read("prefs.json.damaged-2"), "[]");
}

// Moved aside in a folder that takes no new name, as on a read-only disk where the lock file is there
// already.
TEST_F(Store, ADamagedFileThatCannotBeMovedIsKeptAndTheNoticeSaysWhy) {
    // The lock file has to exist beforehand, because the folder is about to refuse new names.
    folder.Write("lock", "");
    folder.Write("prefs.json", "{");
    folder.Write("prefs.json.bak", R"({"level": 3})");
    // Creating, renaming and deleting a file need the right to write in its folder, whatever the
    // rights of the file itself.
    fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::remove);
    {
        const FileModesObeyed obeyed;
        Application app = Start();
        EXPECT_EQ(Preferences::GetInt("level"), 3);
        Preferences::SetInt("level", 4);
        app.Step(kOneFrame);
    }
    // Given back because nothing in the folder could be deleted without it.
    fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(
        log.Take(LogLevel::Notice,
                 fmt::format("prefs.json is damaged and cannot be moved ({}); using the last good copy, "
                             "and saving nothing. To mend it, make it and its folder writable, then start "
                             "again.",
                             std::strerror(EACCES))),
        1);
    // Both files are as they were: with the damaged one stuck in place, a save would have
    // destroyed it.
    EXPECT_EQ(folder.Read("prefs.json"), "{");
    EXPECT_EQ(folder.Read("prefs.json.bak"), R"({"level": 3})");
}

TEST_F(Store, AMissingFileIsReplacedByTheLastGoodCopy) {
    // As a kill between the two renames of a repair leaves it.
    folder.Write("prefs.json.damaged", "{");
    folder.Write("prefs.json.bak", R"({"level": 3})");
    {
        Application app = Start();
        EXPECT_EQ(Preferences::GetInt("level"), 3);
        EXPECT_EQ(log.Take(LogLevel::Notice, "last good copy"), 1);
        // Nothing has been set, but loading moved the backup into the file's place, so this frame
        // has to make a new backup.
        app.Step(kOneFrame);
        EXPECT_NE(folder.Read("prefs.json.bak"), "") << "the next kill in a repair would find no copy";
    }
    EXPECT_NE(folder.Read("prefs.json"), "");
}

TEST_F(Store, ADamagedBackupIsSetAsideAndNeverSavedOver) {
    // The 3 is still legible in the cut text, but a damaged backup is not read in part: the run
    // starts from 0.
    const std::string cutShort = R"({"level": 3, "coi)";
    for (const bool isFileDamaged : {false, true}) {
        SCOPED_TRACE(isFileDamaged ? "beside a damaged prefs.json" : "alone");
        const TemporaryFolder here;
        here.Write("prefs.json.bak", cutShort);
        if (isFileDamaged) here.Write("prefs.json", "[]");
        {
            Application app({.dataFolder = here.Path()});
            EXPECT_EQ(Preferences::GetInt("level"), 0);
            Preferences::SetInt("level", 1);
            app.Step(kOneFrame);
        }
        EXPECT_EQ(here.Read("prefs.json.bak.damaged"), cutShort);
        EXPECT_EQ(log.Take(LogLevel::Notice, "prefs.json.bak was damaged and is now prefs.json.bak.damaged"),
                  1);
        EXPECT_EQ(log.Take(LogLevel::Notice, "prefs.json was damaged and is now prefs.json.damaged"),
                  isFileDamaged ? 1 : 0);
        EXPECT_NE(here.Read("prefs.json.bak"), "") << "the new backup";
    }
}

// As permission denied or an I/O error would: the file is not damaged, and may be the only copy of the
// progress.
TEST_F(Store, AFileThatCannotBeReadIsNeitherSetAsideNorSavedOver) {
    const std::string good = R"({"level": 3})";
    struct Case {
        const char* name;
        // What prefs.json holds, or nothing where the file is missing.
        std::optional<std::string> file;
        bool isFileReadable;
        bool isBackupReadable;
        int level;
        // The words in the notice that tell the player what the run goes on with.
        const char* remedy;
    };
    const Case cases[] = {
        {"prefs.json, beside a good backup", good, false, true, 3, "using the last good copy"},
        {"prefs.json and its backup", good, false, false, 0, "starting afresh"},
        {"the backup of a damaged prefs.json", "{", true, false, 0, "starting afresh"},
        {"the backup of a missing prefs.json", std::nullopt, true, false, 0, "starting afresh"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const TemporaryFolder here;
        if (test.file) here.Write("prefs.json", *test.file);
        here.Write("prefs.json.bak", good);
        std::vector<fs::path> unreadable;
        if (!test.isFileReadable) unreadable.push_back(here.Path() / "prefs.json");
        if (!test.isBackupReadable) unreadable.push_back(here.Path() / "prefs.json.bak");
        // Without any rights the file still exists and can be seen, but opening it fails with
        // EACCES.
        for (const fs::path& file : unreadable) fs::permissions(file, fs::perms::none);
        {
            const FileModesObeyed obeyed;
            Application app({.dataFolder = here.Path()});
            EXPECT_EQ(Preferences::GetInt("level"), test.level);
            Preferences::SetInt("level", 9);
            app.Step(kOneFrame);
            // A long step after the first frame gives a save that is tried again later its chance
            // to show itself.
            app.Step(10);
        }
        EXPECT_EQ(log.Take(LogLevel::Notice,
                           fmt::format("cannot be read ({}); {}, and saving nothing: make it readable",
                                       std::strerror(EACCES), test.remedy)),
                  1);
        // The expected notice was taken out just above, so whatever notice is left is one too
        // many.
        EXPECT_EQ(log.Take(LogLevel::Notice, ""), 0) << "a file was called damaged, or a save was tried";
        // The contents can be compared only once the files can be opened again.
        for (const fs::path& file : unreadable) fs::permissions(file, fs::perms::owner_read);
        EXPECT_EQ(here.Read("prefs.json"), test.file.value_or(""));
        EXPECT_EQ(here.Read("prefs.json.bak"), good);
        // This holds for the damaged prefs.json as well: while its backup cannot be read, it stays
        // where it is, since the run is saving nothing that could take its place.
        EXPECT_FALSE(fs::exists(here.Path() / "prefs.json.damaged"));
    }
}

// A link loop is no matter of rights: the notice names its real cause and remedy.
TEST_F(Store, AFileThatCannotBeReadGetsTheRemedyForItsCause) {
    // The target is relative to the link's own folder, so the link points at itself and opening it
    // fails with ELOOP.
    fs::create_symlink("prefs.json", folder.Path() / "prefs.json");
    {
        Application app = Start();
        Preferences::SetInt("level", 9);
        app.Step(kOneFrame);
    }
    EXPECT_EQ(log.Take(LogLevel::Notice, fmt::format("prefs.json cannot be read ({}); starting afresh, and "
                                                     "saving nothing: remove the link, then start again.",
                                                     std::strerror(ELOOP))),
              1);
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "prefs.json"));
}

// The progress is saved; only the spare copy is missing, and the notice says so.
TEST_F(Store, ABackupThatCannotBeWrittenCostsItsOwnNoticeAndNotTheSave) {
    folder.Write("prefs.json", R"({"level": 0})");
    // A file cannot be renamed over a folder, so no backup can be made here. The three saves below
    // cost one notice between them.
    fs::create_directory(folder.Path() / "prefs.json.bak");
    {
        Application app = Start();
        for (int level = 1; level <= 3; ++level) {
            Preferences::SetInt("level", level);
            app.Step(10);
        }
    }
    EXPECT_EQ(log.Take(LogLevel::Notice,
                       "prefs.json.bak is a folder: the last good copy is not kept until it is "
                       "removed."),
              1);
    EXPECT_EQ(log.Take(LogLevel::Notice, ""), 0) << "the save was called failed";
    const Application app = Start();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
}

TEST_F(Store, AFileLargerThanAnyStoreIsDamagedAndNotRead) {
    {
        const Application app = Start();
        Preferences::SetInt("level", 3);
    }
    // Spaces after the object are valid JSON, so it is the size of 17 MiB alone that makes this
    // file count as damaged. Level 4 would show that it had been read after all.
    folder.Write("prefs.json", R"({"level": 4})" + std::string(17 << 20, ' '));
    const Application app = Start();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(log.Take(LogLevel::Notice, "last good copy"), 1);
    EXPECT_TRUE(fs::exists(folder.Path() / "prefs.json.damaged"));
}

// Values that would make the file larger than loading reads are left out, largest first, and the rest of the
// progress is read back. Quotes, escaped, take twice their room in the file.
TEST_F(Store, AValueThatWouldNotBeReadBackIsLeftOutOfTheSave) {
    {
        Application app = Start();
        Preferences::SetInt("level", 3);
        // Unescaped, this text would fit in the file; escaped, it does not. Were the limit 16
        // bytes, it would be 9 quotes, which take 18. A check of the plain length would let it
        // through.
        Preferences::SetString("huge", std::string(kLargestFileBytes / 2 + 1, '"'));
        Preferences::SetString("diary", std::string(kLargestFileBytes / 4, 'a'));
        app.Step(kOneFrame);
        EXPECT_EQ(log.Take(LogLevel::Notice, "The value of huge is too large to save"), 1);
        EXPECT_FALSE(Preferences::HasKey("huge")) << "the run goes on as the next will start";
        // The end of the run saves this, and with huge gone from the store no second notice may
        // come of it.
        Preferences::SetInt("level", 4);
    }
    EXPECT_EQ(log.Take(LogLevel::Notice, ""), 0);
    EXPECT_LE(fs::file_size(folder.Path() / "prefs.json"), kLargestFileBytes);
    const Application app = Start();
    EXPECT_EQ(Preferences::GetInt("level"), 4);
    EXPECT_EQ(Preferences::GetString("diary").size(), kLargestFileBytes / 4);
    EXPECT_FALSE(Preferences::HasKey("huge"));
}

// The names of the temporaries made in the folder while the action ran, in the order they were made. The
// first save also makes the data folder's lock file.
std::vector<std::string> TemporariesMadeDuring(const fs::path& folder, const std::function<void()>& action) {
    // IN_CREATE reports new files but not renames, so a temporary is met when it is made and not
    // again when it takes its final name.
    std::vector<std::string> names = NamesMetDuring(folder, IN_CREATE, action);
    std::erase_if(names, [](const std::string& name) { return !name.ends_with(".tmp"); });
    return names;
}

// The name that a save's temporary takes in place of that one, when each save takes the next few: the count
// in NAME.<pid>-<count>.tmp moved on by that many.
std::string LaterTemporaryName(const std::string& name, unsigned later) {
    // Traced for prefs.json.812-0.tmp and 2 later: the last dash ends the pid, the text from there
    // to .tmp is the count 0, and the result is prefs.json.812-2.tmp. The name must hold both a
    // dash and .tmp.
    const std::size_t dash = name.rfind('-');
    const std::size_t suffix = name.rfind(".tmp");
    const unsigned count = std::stoul(name.substr(dash + 1, suffix - dash - 1));
    return fmt::format("{}{}.tmp", name.substr(0, dash + 1), count + later);
}

TEST_F(Store, NothingIsWrittenThroughALinkAtATemporaryName) {
    folder.Write("victim", "mine");
    {
        Application app = Start();
        Preferences::SetInt("level", 2);
        const std::vector<std::string> made =
            TemporariesMadeDuring(folder.Path(), [&] { app.Step(kOneFrame); });
        // The store's temporary and its backup's, renamed in place once written.
        ASSERT_EQ(made.size(), 2u) << fmt::format("{}", fmt::join(made, ", "));
        // Where the next save would write, were each name free.
        for (const std::string& name : made)
            fs::create_symlink(folder.Path() / "victim",
                               folder.Path() / LaterTemporaryName(name, made.size()));
        // If the first save took counts 0 and 1, the links now sit at 2 and 3, where this save
        // would write first. It has to pass them by and still succeed, as writing through one
        // would overwrite victim.
        Preferences::SetInt("level", 3);
        app.Step(kOneFrame);
        EXPECT_NE(folder.Read("prefs.json").find('3'), std::string::npos)
            << "the save gave up on a name in use";
    }
    EXPECT_EQ(folder.Read("victim"), "mine");
    // A link that was taken for the store's own temporary would have been renamed into place and
    // found here.
    EXPECT_FALSE(fs::is_symlink(folder.Path() / "prefs.json"));
    EXPECT_FALSE(fs::is_symlink(folder.Path() / "prefs.json.bak"));
    const Application app = Start();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
}

TEST_F(Store, TheLastGoodCopySurvivesARunThatCannotSave) {
    folder.Write("prefs.json", "{");
    folder.Write("prefs.json.bak", R"({"level": 3})");
    // Begun after the files are written, because the limit holds for the whole process, the test's
    // own writes included. A rename needs no room, so the backup can still take the damaged file's
    // place.
    const FullDisk full;
    for (int run = 0; run < 2; ++run) {
        const Application app = Start();
        EXPECT_EQ(Preferences::GetInt("level"), 3) << run;
    }
    EXPECT_EQ(log.Take(LogLevel::Notice, "last good copy"), 1) << "the second run found the store in place";
}

TEST_F(Store, AFullDiskCostsOneWarningAndNotTheOldFile) {
    folder.Write("prefs.json", R"({"level": 3})");
    // Held in an optional so that the disk can fill, gain room and fill again within one test.
    std::optional<FullDisk> full(std::in_place);
    Application app = Start();
    Preferences::SetInt("level", 4);
    app.Step(kOneFrame);
    // Further chances to save, which fail as the first did but must not repeat the warning.
    app.Step(10);
    app.Step(10);
    EXPECT_EQ(log.Take(LogLevel::Notice, "cannot be saved"), 1);
    EXPECT_EQ(folder.Read("prefs.json"), R"({"level": 3})");
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
        EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path() << " was left by a failed save";
    // The failed save leaves the value in memory, so the run goes on with it.
    EXPECT_EQ(Preferences::GetInt("level"), 4);

    // Nothing is set again after this: the level that could not be saved is still waiting to be.
    full.reset();
    app.Step(10);
    EXPECT_NE(folder.Read("prefs.json").find('4'), std::string::npos) << "it tries again once there is room";

    full.emplace();
    Preferences::SetInt("level", 5);
    app.Step(10);
    EXPECT_EQ(log.Take(LogLevel::Notice, "cannot be saved"), 1) << "a failure after a save was not told";
}

TEST_F(Store, AKillLeavesAFramesWritesWholeOrAbsent) {
    for (int round = 1; round <= 20; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            // The child stays in its loop until it is killed, so it never returns into the test.
            // Both values change in the same frame, which makes coins 100 times level in any whole
            // save.
            Application app = Start();
            while (true) {
                Preferences::SetInt("level", Preferences::GetInt("level") + 1);
                Preferences::SetInt("coins", Preferences::GetInt("coins") + 100);
                app.Step(kOneFrame);
            }
        }
        // From 1.7 to 34 milliseconds, so that the kills fall at different points of starting and
        // saving.
        usleep(1700 * round);
        kill(child, SIGKILL);
        // Waits until the child is gone, so that two processes do not use the folder at once.
        waitpid(child, nullptr, 0);
        const Application app = Start();
        // Level 7 with 700 coins is a whole frame, and 0 with 0 means nothing was saved yet; level
        // 7 with 600 coins would be half a frame's writes.
        EXPECT_EQ(Preferences::GetInt("coins"), Preferences::GetInt("level") * 100);
    }
    EXPECT_FALSE(log.Contains("damaged"));
}

}  // namespace
