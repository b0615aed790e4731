#include "engine/platform/open_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/temporary_folder.h"

namespace {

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
