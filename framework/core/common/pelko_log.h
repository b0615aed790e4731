#pragma once

#include <string>

#include "engine/core/event.h"
#include "framework/core/common/pelko_log_level.h"

namespace framework {

// The framework's tagged, filtered view of the engine's log. The level is ERROR until it is set.
class PelkoLog {
public:
    // Raised with the tag and the message for every line, written or not.
    static engine::Event<std::string, std::string>& OnLog();

    static void SetLogLevel(PelkoLogLevel level);
    static std::string Format(const std::string& tag, const std::string& message);

    static void Log(const std::string& tag, const std::string& message);
    static void LogW(const std::string& tag, const std::string& message);
    static void LogE(const std::string& tag, const std::string& message);
};

}  // namespace framework
