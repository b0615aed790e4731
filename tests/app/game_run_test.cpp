#include "app/game_run.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "tests/support/temporary_folder.h"

namespace app {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(GameRun, ADataFolderServesOneCopyOfTheGameAtATime) {
    const TemporaryFolder folder;
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t firstCopy = fork();
    if (firstCopy == 0) {
        try {
            const GameRun run({.dataFolder = folder.Path()});
            if (write(started[1], "!", 1) == 1) pause();
        } catch (...) {
        }
        _exit(1);
    }
    close(started[1]);
    char signal = 0;
    ASSERT_EQ(read(started[0], &signal, 1), 1) << "the first copy did not start";
    close(started[0]);

    try {
        const GameRun second({.dataFolder = folder.Path()});
        ADD_FAILURE() << "the second copy started";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr(folder.Path().string()), HasSubstr("--data-dir")));
    }

    kill(firstCopy, SIGKILL);
    waitpid(firstCopy, nullptr, 0);
    EXPECT_NO_THROW(GameRun({.dataFolder = folder.Path()})) << "a killed copy leaves the folder locked";
}

}  // namespace
}  // namespace app
