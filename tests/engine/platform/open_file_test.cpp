/*
 * Checks what is refused when a file is opened to append or read: links, folders, pipes, devices
 * and files over the size limit. Each test plants such a thing in the file system and looks at the
 * error or the empty result, and where it matters also at what was left untouched.
 */
#include "engine/platform/open_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/file_notices.h"
#include "tests/support/folder_events.h"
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
    // A hard link is a plain file in every other way; only its count of names, here two, tells it
    // apart.
    const Case cases[] = {
        {"a symbolic link", [&] { fs::create_symlink(folder.Path() / "victim", file); },
         "a link, which is not followed"},
        {"a hard link", [&] { fs::create_hard_link(folder.Path() / "victim", file); },
         "a file with another name elsewhere"},
        {"a folder", [&] { fs::create_directory(file); }, "a folder"},
    };
    for (const Case& planted : cases) {
        // Clears what the last case planted. A link is removed itself, not the victim it leads to.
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
    // An error with another cause, such as a full disk, names nothing in the way.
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

TEST(ReadFile, TakesNothingThatIsNotAPlainFile) {
    const TemporaryFolder folder;
    fs::create_directory(folder.Path() / "folder");
    ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    // A pipe that nobody writes would keep an open waiting for good; the alarm ends the test instead.
    constexpr unsigned kSecondsBeforeGivingUp = 60;
    alarm(kSecondsBeforeGivingUp);
    // The watch covers names inside the temporary folder, so an open of the pipe or the folder
    // there would be listed; /dev/null is checked by its result alone.
    const std::vector<std::string> opened = NamesMetDuring(folder.Path(), IN_OPEN, [&] {
        for (const fs::path& file : {folder.Path() / "folder", folder.Path() / "pipe", fs::path("/dev/null")})
            EXPECT_EQ(engine::ReadFile(file), std::nullopt) << file;
    });
    // Cancelled at once, as a pending alarm would end the whole process during some later test.
    alarm(0);
    EXPECT_EQ(opened, std::vector<std::string>()) << "opening a device may do what the device does";
}

// Files under /proc give their size as 0 and make their text when read, so the reader has to read
// on to the end whatever size it was told.
TEST(ReadFile, TakesAFileWholeThatSaysItIsEmpty) {
    ASSERT_EQ(fs::file_size("/proc/self/status"), 0u) << "the system says the size of its files now";
    EXPECT_NE(engine::ReadFile("/proc/self/status").value_or("").find("Pid:"), std::string::npos);
}

}  // namespace
