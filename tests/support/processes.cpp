/*
 * Forks children and reaps them, so that no zombie keeps an ended number in use.
 */
#include "tests/support/processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

pid_t EndedProcess() {
    const pid_t ended = fork();
    // _exit skips the exit handlers copied from the parent.
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    return ended;
}

LiveProcess::LiveProcess() : number(fork()) {
    if (number != 0) return;
    pause();
    _exit(0);
}

LiveProcess::~LiveProcess() {
    kill(number, SIGKILL);
    waitpid(number, nullptr, 0);
}
