#include "engine/platform/atomic_write.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(LeftTemporaries, AreThoseOfGoneWritersBesideKeptFiles) {
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const TemporaryFolder folder;
    struct Case {
        std::string name;
        bool isLeft;
    };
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

}  // namespace
