/*
 * Collects log lines through a listener and lets tests take those they expect; the destructor
 * reports the error lines that remain.
 */
#include "tests/support/log_watch.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::LogLevel;

LogWatch::LogWatch()
    : listener([this](LogLevel level, std::string_view text) {
          lines.push_back({level, std::string(text)});
      }) {}

LogWatch::~LogWatch() {
    for (const Line& line : lines) {
        if (line.level == LogLevel::Error) ADD_FAILURE() << "Unexpected error line: " << line.text;
    }
}

int LogWatch::Take(LogLevel level, std::string_view text) {
    // Taken lines are erased, so a second Take with the same arguments answers 0; empty text
    // matches each line of the level.
    return static_cast<int>(std::erase_if(lines, [&](const Line& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    }));
}

bool LogWatch::Contains(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Line& line) { return line.text.find(text) != std::string::npos; });
}
