#include "framework/core/common/pelko_log.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace framework {
namespace {

struct LogState {
    PelkoLogLevel level = PelkoLogLevel::ERROR;
    engine::Event<std::string, std::string> onLog;
};

LogState& State() {
    return engine::RunState<LogState>();
}

}  // namespace

engine::Event<std::string, std::string>& PelkoLog::OnLog() {
    return State().onLog;
}

void PelkoLog::SetLogLevel(PelkoLogLevel level) {
    State().level = level;
}

std::string PelkoLog::Format(const std::string& tag, const std::string& message) {
    return fmt::format("[Pelko/{}]: {}", tag, message);
}

void PelkoLog::Log(const std::string& tag, const std::string& message) {
    OnLog().Raise(tag, message);
    if (State().level >= PelkoLogLevel::DEBUG) engine::Log::Info("{}", Format(tag, message));
}

void PelkoLog::LogW(const std::string& tag, const std::string& message) {
    OnLog().Raise(tag, message);
    if (State().level >= PelkoLogLevel::WARNING) engine::Log::Warning("{}", Format(tag, message));
}

void PelkoLog::LogE(const std::string& tag, const std::string& message) {
    OnLog().Raise(tag, message);
    engine::Log::Error("{}", Format(tag, message));
}

}  // namespace framework
