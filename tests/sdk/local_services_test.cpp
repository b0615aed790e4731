#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/platform/device.h"
#include "engine/platform/open_file.h"
#include "sdk/json.h"
#include "sdk/local/event_log.h"
#include "tests/support/engine_test.h"
#include "tests/support/folder_events.h"
#include "tests/support/temporary_folder.h"

namespace sdk {
namespace {

using engine::LogLevel;

class LocalServices : public testing::Test {
protected:
    void Load(const std::string& text) {
        folder.Write("services.json", text);
        LocalSetup::Current().Load(folder.Path() / "services.json");
    }

    // Parses without exceptions: a line that is not JSON becomes a discarded value and keeps its
    // place, so a torn first line still counts and the next record is at index 1.
    std::vector<Json> Lines(const std::string& file) const {
        std::vector<Json> lines;
        std::istringstream text(folder.Read(file));
        for (std::string line; std::getline(text, line);) lines.push_back(Json::parse(line, nullptr, false));
        return lines;
    }

    // Declared first so that it is destroyed last and still hears what the application logs while
    // it ends. The folder comes next because app takes its path, and so it outlives app too.
    LogWatch log;
    TemporaryFolder folder;
    engine::Application app{{.dataFolder = folder.Path()}};
};

TEST_F(LocalServices, TheFileSetsRemoteValuesConditionsAndReachability) {
    Load(R"({"reachability": "NotReachable", "remote": {"text": "a", "number": 1.5, "json": {"b": [true]}},
             "services": {"ads": "silent", "remote": {"mode": "slow", "delay": 7}}})");
    EXPECT_FALSE(engine::Device::IsOnline());
    // Remote values are kept as text whatever their JSON type: the string loses its quotes, 1.5
    // becomes "1.5", and the object is dumped without spaces.
    EXPECT_EQ(LocalSetup::Current().remote,
              (RemoteValues::Values{{"text", "a"}, {"number", "1.5"}, {"json", R"({"b":[true]})"}}));
    EXPECT_EQ(ModeOf(ServiceId::Ads), ServiceMode::Silent);
    EXPECT_EQ(LocalSetup::Current()[ServiceId::Remote].delay, 7);
}

TEST_F(LocalServices, AMalformedFileCostsOneNoticeAndChangesNothing) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "services.json: line 1, column 1: not valid JSON"},
        {"{\n\"remote\": {,}}", "services.json: line 2, column 12: not valid JSON"},
        {std::string(100000, '['), "services.json: nested more than 64 deep"},
        {R"({"remote": 3})", "services.json: at remote: expected an object"},
        {R"({"services": {"adds": "slow"}})", "services.json: at services.adds: unknown name"},
        {R"({"services": {"ads": "down"}})", R"(at services.ads: expected one of "normal", "slow")"},
        {R"({"services": {"ads": {"mode": "slow", "delay": -1}}})",
         "at services.ads.delay: expected zero or more"},
        {R"({"services": {"ads": "silent"}, "reachability": 0})", "at reachability: expected one of"},
    };
    for (const auto& [text, message] : cases) {
        Load(text);
        EXPECT_EQ(log.Take(LogLevel::Notice, message), 1) << message;
        EXPECT_EQ(ModeOf(ServiceId::Ads), ServiceMode::Normal);
    }
}

TEST_F(LocalServices, AFileThatCannotBeReadIsMalformedToo) {
    const std::filesystem::path file = folder.Path() / "services.json";
    const std::function<void()> damages[] = {
        [&] { std::filesystem::create_directory(file); },
        [&] { folder.Write("services.json", "{}" + std::string(engine::kLargestFileBytes, ' ')); },
    };
    for (const auto& damage : damages) {
        // The folder made by the first damage must go, or the second could not write a file at
        // that path. That file would parse, but it is two bytes over kLargestFileBytes.
        std::filesystem::remove_all(file);
        damage();
        LocalSetup::Current().Load(file);
        EXPECT_EQ(log.Take(LogLevel::Notice, "services.json: not a file that can be read"), 1);
    }
}

TEST_F(LocalServices, EventsAreWholeLinesEvenAfterATornOne) {
    folder.Write("events.jsonl", R"({"service": "fire)");
    // The newline in the name must be escaped, and the byte 0xff, which is not UTF-8, must not
    // stop the record. The float 0.1f has to come out as 0.1, not as the longer digits of its
    // double value.
    EventLog::Current().Record(ServiceId::Adjust, "two\nlines \xff", {{"share", 0.1f}});
    app.Step(kOneFrame);
    const std::vector<Json> lines = Lines("events.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["service"], "adjust");
    EXPECT_EQ(lines[1]["params"].dump(), R"({"share":0.1})");
}

TEST_F(LocalServices, TheEventFileIsRotatedAtItsSize) {
    // With its other fields each record is a little over a quarter of the limit, so three fit in a
    // file. Records 0 to 2 are rotated out, then replaced by 3 to 5, which leaves 6 and 7 in
    // events.jsonl.
    for (int number = 0; number < 8; ++number) {
        EventLog::Current().Record(ServiceId::Firebase, std::to_string(number),
                                   {{"filler", std::string(EventLog::kRotationSize / 4, 'x')}});
        app.Step(kOneFrame);
    }
    EXPECT_EQ(Lines("events.1.jsonl").at(0)["name"], "3");
    EXPECT_EQ(Lines("events.jsonl").at(0)["name"], "6");
}

TEST_F(LocalServices, AnEventFileThatCannotBeRotatedStopsGrowingAndCostsOneNotice) {
    // A folder at the rotation's target blocks the move, so after three records the rest are
    // dropped.
    std::filesystem::create_directory(folder.Path() / "events.1.jsonl");
    const auto record = [this] {
        EventLog::Current().Record(ServiceId::Firebase, "event",
                                   {{"filler", std::string(EventLog::kRotationSize / 4, 'x')}});
        app.Step(kOneFrame);
    };
    for (int frame = 0; frame < 8; ++frame) record();
    // Named, for "remove the folder" could be taken for the data folder.
    EXPECT_EQ(log.Take(LogLevel::Notice, "events.jsonl is full, and " +
                                             (folder.Path() / "events.1.jsonl").string() +
                                             " is a folder: events are being lost until that is removed."),
              1);
    EXPECT_LE(std::filesystem::file_size(folder.Path() / "events.jsonl"), EventLog::kRotationSize);

    std::filesystem::remove(folder.Path() / "events.1.jsonl");
    record();
    EXPECT_EQ(Lines("events.jsonl").size(), 1u) << "it rotates once it can";
}

TEST_F(LocalServices, AnEventFileThatCannotBeWrittenCostsOneNotice) {
    // A file in the data folder's place fails each open with an error that names nothing in the way.
    std::filesystem::remove_all(folder.Path());
    std::ofstream(folder.Path()) << "mine";
    for (int frame = 0; frame < 3; ++frame) {
        EventLog::Current().Record(ServiceId::Firebase, "event");
        app.Step(kOneFrame);
    }
    EXPECT_EQ(log.Take(LogLevel::Notice, (folder.Path() / "events.jsonl").string() + " cannot be written"),
              1);
    // Empty text matches any line, so this proves that no other notice was left.
    EXPECT_EQ(log.Take(LogLevel::Notice, ""), 0);
    std::filesystem::remove(folder.Path());
    std::filesystem::create_directory(folder.Path());
}

struct InTheWay {
    const char* name;
    void (*plant)(const std::filesystem::path& victim, const std::filesystem::path& file);
    const char* notice;
};

void PrintTo(const InTheWay& inTheWay, std::ostream* out) {
    *out << inTheWay.name;
}

class SomethingInTheEventFilesPlace : public LocalServices, public testing::WithParamInterface<InTheWay> {};

TEST_P(SomethingInTheEventFilesPlace, IsNeitherOpenedNorWrittenThroughAndCostsOneNotice) {
    // Written and planted before the watch starts, so the test's own opens are not counted. Only
    // the two links lead to the victim; the folder and the pipe ignore it.
    folder.Write("victim", "mine");
    GetParam().plant(folder.Path() / "victim", folder.Path() / "events.jsonl");
    // Opening what stands there may already do harm, as opening a device does what the device does.
    const std::vector<std::string> opened = NamesMetDuring(folder.Path(), IN_OPEN, [this] {
        for (int frame = 0; frame < 3; ++frame) {
            EventLog::Current().Record(ServiceId::Firebase, "event");
            app.Step(kOneFrame);
        }
    });
    EXPECT_THAT(opened, testing::Not(testing::Contains("events.jsonl")));
    EXPECT_EQ(folder.Read("victim"), "mine");
    EXPECT_EQ(log.Take(LogLevel::Notice, GetParam().notice), 1);
    EXPECT_EQ(log.Take(LogLevel::Notice, ""), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , SomethingInTheEventFilesPlace,
    testing::Values(
        InTheWay{"SymbolicLink",
                 [](const auto& victim, const auto& file) { std::filesystem::create_symlink(victim, file); },
                 "events.jsonl is a link, which is not followed"},
        InTheWay{
            "HardLink",
            [](const auto& victim, const auto& file) { std::filesystem::create_hard_link(victim, file); },
            "events.jsonl is a file with another name elsewhere"},
        InTheWay{"Folder", [](const auto&, const auto& file) { std::filesystem::create_directory(file); },
                 "events.jsonl is a folder"},
        InTheWay{"Pipe", [](const auto&, const auto& file) { mkfifo(file.c_str(), 0600); },
                 "events.jsonl is a pipe"}),
    [](const testing::TestParamInfo<InTheWay>& inTheWay) { return inTheWay.param.name; });

}  // namespace
}  // namespace sdk
