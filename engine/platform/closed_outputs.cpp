#include "engine/platform/closed_outputs.h"

#include <csignal>

namespace engine {
namespace {

void TakeBrokenPipe(int) {}

}  // namespace

void OutliveClosedOutputs() {
    // Caught rather than ignored: a program that the process starts, as the browser for a link, gets the
    // signal's usual handling back, where an ignored one would stay ignored.
    struct sigaction taken {};
    taken.sa_handler = TakeBrokenPipe;
    taken.sa_flags = SA_RESTART;
    sigemptyset(&taken.sa_mask);
    sigaction(SIGPIPE, &taken, nullptr);
}

}  // namespace engine
