#include "engine/platform/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Every write past a file's first few bytes fails, as on a full disk.
class FullDisk {
public:
    FullDisk() : ignoredSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit full{kRoomBytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, ignoredSignal);
    }

private:
    static constexpr rlim_t kRoomBytes = 4;
    rlimit before{};
    void (*ignoredSignal)(int);
};

class Store : public testing::Test {
protected:
    Application Start() const { return Application({.dataFolder = folder.Path()}); }

    LogWatch log;
    TemporaryFolder folder;
};

TEST_F(Store, WritesAtTheFramesEndAndIsReadByTheNextRun) {
    {
        Application app = Start();
        Preferences::SetInt("level", 3);
        EXPECT_EQ(folder.Read("prefs.json"), "");
        app.Step(kOneFrame);
        EXPECT_NE(folder.Read("prefs.json"), "");
        Preferences::SetString("name", "Ada \xff");
    }
    const Application app = Start();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_TRUE(Preferences::GetString("name").starts_with("Ada"));
}

TEST_F(Store, AValueOfTheWrongTypeReadsAsAbsent) {
    folder.Write("prefs.json",
                 R"({"text": "7", "real": 1.5, "huge": 4294967297, "flag": true, "list": [[1]], "int": 1})");
    const Application app = Start();
    for (const char* key : {"text", "real", "huge", "flag", "list"})
        EXPECT_EQ(Preferences::GetInt(key, -5), -5) << key;
    EXPECT_EQ(Preferences::GetString("int", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("int"), 1);
}

TEST_F(Store, ADamagedFileIsSetAsideForTheLastGoodCopy) {
    {
        const Application app = Start();
        Preferences::SetInt("level", 3);
    }
    for (const std::string damage : {"{\"level\": 4", "[]"}) {
        folder.Write("prefs.json", damage);
        const Application app = Start();
        EXPECT_EQ(Preferences::GetInt("level"), 3);
        EXPECT_EQ(log.Take(LogLevel::Notice, "last good copy"), 1);
    }
    EXPECT_EQ(folder.Read("prefs.json.damaged"), "{\"level\": 4");
    EXPECT_EQ(folder.Read("prefs.json.damaged-2"), "[]");
}

TEST_F(Store, AMissingFileIsReplacedByTheLastGoodCopy) {
    // As a kill between the two renames of a repair leaves it.
    folder.Write("prefs.json.damaged", "{");
    folder.Write("prefs.json.bak", R"({"level": 3})");
    {
        Application app = Start();
        EXPECT_EQ(Preferences::GetInt("level"), 3);
        EXPECT_EQ(log.Take(LogLevel::Notice, "last good copy"), 1);
        app.Step(kOneFrame);
        EXPECT_NE(folder.Read("prefs.json.bak"), "") << "the next kill in a repair would find no copy";
    }
    EXPECT_NE(folder.Read("prefs.json"), "");
}

TEST_F(Store, AFileLargerThanAnyStoreIsDamagedAndNotRead) {
    {
        const Application app = Start();
        Preferences::SetInt("level", 3);
    }
    folder.Write("prefs.json", R"({"level": 4})" + std::string(17 << 20, ' '));
    const Application app = Start();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(log.Take(LogLevel::Notice, "last good copy"), 1);
    EXPECT_TRUE(fs::exists(folder.Path() / "prefs.json.damaged"));
}

TEST_F(Store, NothingIsWrittenThroughALinkAtATemporaryName) {
    folder.Write("victim", "mine");
    for (const char* name : {"prefs.json.tmp", "prefs.json.bak.tmp"})
        fs::create_symlink(folder.Path() / "victim", folder.Path() / name);
    {
        Application app = Start();
        Preferences::SetInt("level", 3);
        app.Step(kOneFrame);
    }
    EXPECT_EQ(folder.Read("victim"), "mine");
    EXPECT_FALSE(fs::is_symlink(folder.Path() / "prefs.json"));
    const Application app = Start();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
}

TEST_F(Store, TheLastGoodCopySurvivesARunThatCannotSave) {
    folder.Write("prefs.json", "{");
    folder.Write("prefs.json.bak", R"({"level": 3})");
    const FullDisk full;
    for (int run = 0; run < 2; ++run) {
        const Application app = Start();
        EXPECT_EQ(Preferences::GetInt("level"), 3) << run;
    }
    EXPECT_EQ(log.Take(LogLevel::Notice, "last good copy"), 1) << "the second run found the store in place";
}

TEST_F(Store, AFullDiskCostsOneWarningAndNotTheOldFile) {
    folder.Write("prefs.json", R"({"level": 3})");
    std::optional<FullDisk> full(std::in_place);
    Application app = Start();
    Preferences::SetInt("level", 4);
    app.Step(kOneFrame);
    app.Step(kOneFrame);
    EXPECT_EQ(log.Take(LogLevel::Notice, "cannot be saved"), 1);
    EXPECT_EQ(folder.Read("prefs.json"), R"({"level": 3})");
    EXPECT_EQ(Preferences::GetInt("level"), 4);

    full.reset();
    app.Step(10);
    EXPECT_NE(folder.Read("prefs.json").find('4'), std::string::npos) << "it tries again once there is room";
}

TEST_F(Store, AKillLeavesAFramesWritesWholeOrAbsent) {
    for (int round = 1; round <= 20; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            Application app = Start();
            while (true) {
                Preferences::SetInt("level", Preferences::GetInt("level") + 1);
                Preferences::SetInt("coins", Preferences::GetInt("coins") + 100);
                app.Step(kOneFrame);
            }
        }
        usleep(1700 * round);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const Application app = Start();
        EXPECT_EQ(Preferences::GetInt("coins"), Preferences::GetInt("level") * 100);
    }
    EXPECT_FALSE(log.Contains("damaged"));
}

}  // namespace
