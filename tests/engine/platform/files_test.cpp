/*
 * Checks where the user's data folder is looked for, which left temporaries are removed from a
 * whole folder, and how large a file is read. The first test changes the environment of this
 * process through a guard that puts the old values back; the others work on real files in
 * temporary folders.
 */
#include "engine/platform/files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// Sets a variable of the environment, or unsets it for nothing, until this ends.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : name(name) {
        // The text is copied because the pointer from getenv may no longer be valid once the
        // variable is changed.
        if (const char* old = std::getenv(name)) before = old;
        Set(value);
    }
    // A copy would put the old value back a second time, perhaps over a value set since.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
    ~EnvironmentVariable() { Set(before ? before->c_str() : nullptr); }

private:
    void Set(const char* value) const {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name;
    std::optional<std::string> before;
};

TEST(UserDataFolder, IsFoundWithoutTheEnvironmentInTheUserDatabase) {
    const passwd* const entry = getpwuid(getuid());
    if (!entry || !entry->pw_dir || !fs::path(entry->pw_dir).is_absolute())
        GTEST_SKIP() << "this account has no home in the user database";
    // Copied into a path, since the entry belongs to the C library and a later lookup may
    // overwrite it.
    const fs::path account = entry->pw_dir;
    struct Case {
        const char* dataHome;
        const char* home;
        fs::path folder;
    };
    // An absolute XDG_DATA_HOME wins: "/data" gives "/data/game". A relative one is passed over
    // for HOME with .local/share added, and a HOME that is unset, empty or relative gives way to
    // the user database.
    const Case cases[] = {
        {"/data", "/home/ada", "/data/game"},
        {"relative", "/home/ada", "/home/ada/.local/share/game"},
        {nullptr, "", account / ".local/share/game"},
        {nullptr, nullptr, account / ".local/share/game"},
        {nullptr, "relative", account / ".local/share/game"},
    };
    for (const auto& [dataHome, home, folder] : cases) {
        // Both guards end with each pass, so every case starts from the environment that the test
        // was given.
        const EnvironmentVariable dataHomeVariable("XDG_DATA_HOME", dataHome);
        const EnvironmentVariable homeVariable("HOME", home);
        EXPECT_EQ(engine::UserDataFolder("game"), folder) << (home ? home : "no HOME");
    }
}

TEST(LeftTemporaries, AreThoseOfGoneWritersBesideKeptFiles) {
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    // Until it is waited for, an ended child keeps its process number and would still look like a
    // running writer.
    waitpid(gone, nullptr, 0);
    const TemporaryFolder folder;
    struct Case {
        std::string name;
        bool isLeft;
    };
    // Both the kept file's name and the writer's number decide: prefs.json.bak with a gone number
    // is removed, while notes.json with the same number stays, as does prefs.json with the number
    // of this process.
    const Case cases[] = {
        {fmt::format("prefs.json.{}-0.tmp", gone), true},
        {fmt::format("prefs.json.bak.{}-7.tmp", gone), true},
        {fmt::format("remote_cache.json.{}-2.tmp", gone), true},
        // Other programs' temporaries, and those of JSON files that the game does not write.
        {"prefs.json.tmp", false},
        {"prefs.json.bak.tmp", false},
        {"notes.json.tmp", false},
        {fmt::format("notes.json.{}-0.tmp", gone), false},
        {fmt::format("prefs.json.{}-0.tmp", getpid()), false},
        {fmt::format("notes.txt.{}-0.tmp", gone), false},
        {fmt::format(".json.{}-0.tmp", gone), false},
        {"prefs.json.mine.tmp", false},
        {"notes.tmp", false},
        {"prefs.json", false},
    };
    for (const Case& file : cases) folder.Write(file.name, "{");
    fs::create_directory(folder.Path() / "saved.json.tmp");
    engine::RemoveLeftTemporaries(folder.Path());
    for (const Case& file : cases)
        EXPECT_EQ(fs::exists(folder.Path() / file.name), !file.isLeft) << file.name;
    EXPECT_TRUE(fs::exists(folder.Path() / "saved.json.tmp"));
}

TEST(ReadFile, TakesAFileUpToTheLargestWholeAndNothingOfALargerOne) {
    const TemporaryFolder folder;
    // The limit itself is still read whole; one byte more gives no value at all, not the first
    // part of the file.
    for (const std::uintmax_t size : {engine::kLargestFileBytes, engine::kLargestFileBytes + 1}) {
        const std::string contents(size, 'x');
        folder.Write("file", contents);
        const std::optional<std::string> read = engine::ReadFile(folder.Path() / "file");
        EXPECT_EQ(read.has_value(), size <= engine::kLargestFileBytes) << size;
        if (read) {
            EXPECT_EQ(read->size(), size);
        }
    }
}

}  // namespace
