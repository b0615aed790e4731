#include "engine/core/log.h"

#include <pthread.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <vector>

namespace engine {
namespace {

// Writes as much of the text to the standard error stream as it takes. Once nobody reads it, as a pipe into a
// program that has ended or a closed terminal, a write raises SIGPIPE, which would end the run at its next
// notice: the signal is held back while writing, and a signal that the write raised is taken here. The game
// also outlives closed outputs as a whole (OutliveClosedOutputs), but the log cannot count on every program
// that uses it to do so, as the tests and the developers' programs don't.
void WriteToStandardError(std::string_view text) {
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    sigset_t pending;
    sigpending(&pending);
    const bool wasPending = sigismember(&pending, SIGPIPE) == 1;
    bool isUnread = false;
    while (!text.empty()) {
        const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            isUnread = written < 0 && errno == EPIPE;
            break;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    // A signal that was pending before was not this write's, and is left for its own handling.
    if (isUnread && !wasPending) {
        const timespec noWait{};
        sigtimedwait(&pipeSignal, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

std::vector<const LogListener::Callback*>& Callbacks() {
    static std::vector<const LogListener::Callback*> callbacks;
    return callbacks;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (Callbacks().empty() && level >= LogLevel::Notice) Print(level, line);
    for (const auto* callback : Callbacks()) (*callback)(level, line);
}

void Log::Print(LogLevel level, std::string_view line) {
    static constexpr std::array kLabels{"info", "warning", "warning", "error"};
    WriteToStandardError(fmt::format("{}: {}\n", kLabels.at(static_cast<std::size_t>(level)), line));
}

LogListener::LogListener(Callback callback) : callback(std::move(callback)) {
    Callbacks().push_back(&this->callback);
}

LogListener::~LogListener() {
    std::erase(Callbacks(), &callback);
}

}  // namespace engine
