#include "engine/platform/data_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/application.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/open_file.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

using namespace engine;

namespace {

// Contents that no run could read back are refused, and the notice says what to mend: the disk and its rights
// are not the cause.
TEST(DataFile, ContentsLargerThanAnyFileIsReadAreRefusedWithTheirRemedy) {
    LogWatch log;
    const TemporaryFolder folder;
    folder.Write("cache.json", "old");
    const Application app({.dataFolder = folder.Path()});
    DataFolderLock::Take();
    DataFile file("cache.json", "nothing is cached");
    EXPECT_EQ(file.Replace(std::string(kLargestFileBytes + 1, 'x')), DataFile::Outcome::Failed);
    EXPECT_EQ(log.Take(LogLevel::Notice, fmt::format("cache.json cannot be written ({}): nothing is cached. "
                                                     "To mend it, make what it holds smaller.",
                                                     std::strerror(EFBIG))),
              1);
    EXPECT_EQ(folder.Read("cache.json"), "old");
}

}  // namespace
