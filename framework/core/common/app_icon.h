#pragma once

#include <string>

namespace framework {

// The bridge to alternate app icons. This platform has none, so each operation only says so in the log.
class iOS {
public:
    static bool SupportsAlternateIcons();
    static std::string AlternateIconName();
    static void SetAlternateIconName(const std::string& iconName);
};

}  // namespace framework
