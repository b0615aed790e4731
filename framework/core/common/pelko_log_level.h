#pragma once

#include <array>
#include <string_view>

namespace framework {

// NONE means "no filtering": it writes every line, as DEBUG does.
enum class PelkoLogLevel { ERROR, WARNING, DEBUG, NONE };

inline constexpr std::array<std::string_view, 4> kLogLevelNames{"ERROR", "WARNING", "DEBUG", "NONE"};

}  // namespace framework
