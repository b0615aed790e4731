#pragma once

#include <string>

namespace framework {

enum class StartType { First, Retry, Continue };
enum class EndType { Success, Fail, Quit, Skip };

// The name, or the number when the value has none.
std::string ToText(StartType type);
std::string ToText(EndType type);

}  // namespace framework
