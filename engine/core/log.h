#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// A Notice is a warning that the player should read, such as a full disk; warnings are for developers.
enum class LogLevel { Info, Warning, Notice, Error };

// The engine log. Main thread only. With no listener, notices and errors go to the standard error stream.
namespace Log {

void Write(LogLevel level, std::string_view line);
// Writes a line to the standard error stream, labelled with its level. A stream that nobody reads any more,
// as a closed terminal, loses the line and never ends the run.
void Print(LogLevel level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Notice(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Notice, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

// Hears every log line for as long as it exists, in place of the default output.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Callback callback;
};

}  // namespace engine
