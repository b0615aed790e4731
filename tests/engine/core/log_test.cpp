#include "engine/core/log.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/support/engine_test.h"

using namespace engine;

namespace {

// How a child ended that wrote two notices to a pipe as its standard error, whose reader had gone or not, and
// what the reader got.
struct Ending {
    int status = 0;
    std::string read;
};

Ending NoticeIntoAPipe(bool isReaderGone) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    // Gone before the child writes, which would otherwise fill the pipe unseen.
    if (isReaderGone) close(ends[0]);
    const pid_t child = fork();
    if (child == 0) {
        if (!isReaderGone) close(ends[0]);
        dup2(ends[1], STDERR_FILENO);
        Log::Notice("The first notice.");
        Log::Notice("The second notice.");
        std::_Exit(EXIT_SUCCESS);
    }
    close(ends[1]);
    Ending ending;
    waitpid(child, &ending.status, 0);
    if (!isReaderGone) {
        char bytes[256];
        for (ssize_t length; (length = read(ends[0], bytes, sizeof bytes)) > 0;)
            ending.read.append(bytes, length);
        close(ends[0]);
    }
    return ending;
}

TEST(Log, ANoticeThatNobodyReadsNeverEndsTheRun) {
    for (const bool isReaderGone : {true, false}) {
        SCOPED_TRACE(isReaderGone ? "the reader has gone" : "the reader reads");
        const Ending ending = NoticeIntoAPipe(isReaderGone);
        ASSERT_TRUE(WIFEXITED(ending.status)) << "ended by signal " << WTERMSIG(ending.status);
        EXPECT_EQ(WEXITSTATUS(ending.status), EXIT_SUCCESS);
        EXPECT_EQ(ending.read,
                  isReaderGone ? "" : "warning: The first notice.\nwarning: The second notice.\n");
    }
}

}  // namespace
