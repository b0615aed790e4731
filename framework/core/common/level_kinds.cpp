#include "framework/core/common/level_kinds.h"

namespace framework {

std::string ToText(StartType type) {
    switch (type) {
        case StartType::First: return "First";
        case StartType::Retry: return "Retry";
        case StartType::Continue: return "Continue";
    }
    return std::to_string(static_cast<int>(type));
}

std::string ToText(EndType type) {
    switch (type) {
        case EndType::Success: return "Success";
        case EndType::Fail: return "Fail";
        case EndType::Quit: return "Quit";
        case EndType::Skip: return "Skip";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace framework
