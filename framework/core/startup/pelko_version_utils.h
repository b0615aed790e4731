#pragma once

#include <string_view>

namespace framework {

class PelkoVersionUtils {
public:
    // -1 when a is the lower version, 1 when it is the higher, 0 when they are equal or either is empty.
    // "_internal" is ignored; a piece that is missing, is no number or is too large counts as 0.
    static int CompareVersions(std::string_view a, std::string_view b);
    static bool IsEqualVersion(std::string_view a, std::string_view b) { return a == b; }
};

}  // namespace framework
