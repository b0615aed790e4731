#include "app/command_line.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <gtest/gtest.h>

namespace {

// As `pelko --version | head -0`, and then a write to standard error such as a graphics driver makes of its
// own: neither may end the program, whose outputs nobody reads any more.
TEST(CommandLine, OutputsThatNobodyReadsNeverEndTheProgram) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // Gone before the child writes anything.
    close(ends[0]);
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        char program[] = "pelko";
        char version[] = "--version";
        char* arguments[] = {program, version, nullptr};
        const int code = app::RunCommandLine(2, arguments);
        std::cout.flush();
        std::fputs("a driver's warning\n", stderr);
        std::_Exit(code);
    }
    close(ends[1]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS);
}

}  // namespace
