#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

// Keeps the engine's log lines. When it ends, each error line that the test has not taken fails the test.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    // Removes the lines of that level that contain the text, and answers how many there were.
    int Take(engine::LogLevel level, std::string_view text);
    int TakeErrors(std::string_view text) { return Take(engine::LogLevel::Error, text); }
    // Whether a line of any level contains the text.
    bool Contains(std::string_view text) const;

private:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    std::vector<Line> lines;
    engine::LogListener listener;
};
