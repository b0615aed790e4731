#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <vector>

namespace engine {
namespace {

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
    std::fputs(fmt::format("{}: {}\n", kLabels.at(static_cast<std::size_t>(level)), line).c_str(), stderr);
}

LogListener::LogListener(Callback callback) : callback(std::move(callback)) {
    Callbacks().push_back(&this->callback);
}

LogListener::~LogListener() {
    std::erase(Callbacks(), &callback);
}

}  // namespace engine
