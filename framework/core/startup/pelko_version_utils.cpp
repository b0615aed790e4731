/*
 * Compares dotted versions number by number rather than as text, so 1.10 is higher than 1.9.
 */
#include "framework/core/startup/pelko_version_utils.h"

#include <algorithm>
#include <vector>

#include "framework/core/common/text.h"

namespace framework {
namespace {

std::vector<int> PiecesOf(std::string_view version) {
    std::vector<int> pieces;
    for (const std::string& piece : Split(ReplaceAll(version, "_internal", ""), '.')) {
        // Commas are removed, not treated as separators: the piece "1,2" becomes 12.
        pieces.push_back(ParseNumber<int>(ReplaceAll(piece, ",", "")).value_or(0));
    }
    return pieces;
}

}  // namespace

int PelkoVersionUtils::CompareVersions(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return 0;
    std::vector<int> left = PiecesOf(a);
    std::vector<int> right = PiecesOf(b);
    const size_t length = std::max(left.size(), right.size());
    // The shorter list is filled with zeros, so 1.2 equals 1.2.0 and is lower than 1.2.1.
    left.resize(length);
    right.resize(length);
    if (left == right) return 0;
    return left < right ? -1 : 1;
}

}  // namespace framework
