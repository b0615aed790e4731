#include "engine/platform/open_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(OpenFile, ToAppendRefusesWhatStandsInTheFilesPlaceAndNamesIt) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "log";
    folder.Write("victim", "mine");
    struct Case {
        const char* name;
        std::function<void()> plant;
        std::string_view inTheWay;
    };
    const Case cases[] = {
        {"a symbolic link", [&] { fs::create_symlink(folder.Path() / "victim", file); },
         "a link, which is not followed"},
        {"a hard link", [&] { fs::create_hard_link(folder.Path() / "victim", file); },
         "a link, which is not followed"},
        {"a folder", [&] { fs::create_directory(file); }, "a folder"},
    };
    for (const Case& planted : cases) {
        fs::remove_all(file);
        planted.plant();
        try {
            const engine::OpenFile output(file, engine::OpenFile::Mode::Append);
            output.Write("theirs");
            ADD_FAILURE() << planted.name << " was opened";
        } catch (const std::system_error& error) {
            EXPECT_EQ(engine::InTheWay(error.code()), planted.inTheWay) << planted.name;
        }
    }
    EXPECT_EQ(folder.Read("victim"), "mine");
    EXPECT_EQ(engine::InTheWay(std::make_error_code(std::errc::no_space_on_device)), "");
}

TEST(ReadFile, TakesAFileUpToTheLargestWholeAndNothingOfALargerOne) {
    const TemporaryFolder folder;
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
