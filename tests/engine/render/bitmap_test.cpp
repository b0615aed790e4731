/*
 * Pictures are saved as PNG and read back, and the folder is checked for what a save may replace,
 * must leave alone and should tidy up.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/bitmap.h"
#include "tests/support/processes.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

TEST(Bitmap, APngReadBackHoldsTheColoursThatWereSaved) {
    Bitmap picture(3, 2);
    picture.Set(0, 0, {1, 0, 0, 1});
    picture.Set(2, 1, {0.2f, 0.6f, 1, 0.5f});
    const TemporaryFolder folder;
    picture.SavePng(folder.Path() / "picture.png");

    const Bitmap read = Bitmap::LoadPng(folder.Path() / "picture.png");
    ASSERT_EQ(read.width, 3);
    ASSERT_EQ(read.height, 2);
    // A byte of tolerance, as 0.5 is 127.5 of 255 and may round either way. The pixels that were
    // not set are compared too.
    for (std::size_t i = 0; i < picture.bytes.size(); ++i)
        EXPECT_NEAR(read.bytes[i], picture.bytes[i], 1) << i;
    EXPECT_THROW(Bitmap::LoadPng(folder.Path() / "missing.png"), std::runtime_error);
}

TEST(Bitmap, APictureSavedOverALinkReplacesTheLinkAndLeavesItsTargetAlone) {
    const TemporaryFolder folder;
    folder.Write("victim", "mine");
    std::filesystem::create_symlink(folder.Path() / "victim", folder.Path() / "picture.png");
    // Writing through the link would have put the picture into victim; the save has to put a new
    // file in the link's place.
    Bitmap(2, 2).SavePng(folder.Path() / "picture.png");

    EXPECT_EQ(folder.Read("victim"), "mine");
    EXPECT_FALSE(std::filesystem::is_symlink(folder.Path() / "picture.png"));
    EXPECT_EQ(Bitmap::LoadPng(folder.Path() / "picture.png").width, 2);
}

// The playtest program and the gallery save pictures in folders that other programs may write in.
TEST(Bitmap, APictureSavedRemovesTheTemporariesThatKilledWritersLeftBesideIt) {
    const pid_t gone = EndedProcess();
    const LiveProcess writer;
    const pid_t alive = writer.Number();
    const TemporaryFolder folder;
    // The number in a temporary's name is its writer's process. Once that has ended, nobody will
    // finish the file; while it runs, removing the file would spoil a save under way.
    const std::string left = fmt::format("picture.png.{}-0.tmp", gone);
    const std::string writing = fmt::format("picture.png.{}-0.tmp", alive);
    folder.Write(left, "");
    folder.Write(writing, "");
    Bitmap(2, 2).SavePng(folder.Path() / "picture.png");

    EXPECT_FALSE(std::filesystem::exists(folder.Path() / left));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / writing)) << "a live writer's temporary went";
}

}  // namespace
}  // namespace engine
